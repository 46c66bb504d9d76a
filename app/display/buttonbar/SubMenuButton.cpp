/*
 * Takes the button out of use at stage entry when its props flag is set, after CoreButton's own
 * set-up.
 */
#include "app/display/buttonbar/SubMenuButton.h"

#include "book/utils/AppPropsManager.h"

namespace tavrin {

SubMenuButton::SubMenuButton() { setIsToggle(false); }

void SubMenuButton::initWithStage(platform::Event* event) {
  CoreButton::initWithStage(event);
  if (gr::vop::zerva::AppPropsManager::getFlag(SUBMENU_DISABLED_KEY)) deactivate();
}

}  // namespace tavrin
