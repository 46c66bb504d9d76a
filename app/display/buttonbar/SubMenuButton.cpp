#include "app/display/buttonbar/SubMenuButton.h"

#include "book/display/buttonbar/ButtonBar.h"
#include "book/utils/AppPropsManager.h"

namespace tavrin {

SubMenuButton::SubMenuButton() { setIsToggle(false); }

void SubMenuButton::initWithStage(platform::Event* event) {
  CoreButton::initWithStage(event);
  using gr::vop::zerva::ButtonBar;
  if (ButtonBar::isSet(gr::vop::zerva::AppPropsManager::getProp(SUBMENU_DISABLED_KEY))) deactivate();
}

}  // namespace tavrin
