/*
 * Gives the buttons numbered folders, starts their reveal and then draws the menu's outline.
 */
#include "app/containers/menus/lesson/LessonMenu.h"

#include <string>

#include "app/props/BrenlowProps.h"
#include "book/consts/CommonProps.h"
#include "book/utils/AppPropsManager.h"
#include "core/utils/VisualUtil.h"

namespace tavrin {

void LessonMenu::setButtonPaths() {
  for (std::size_t k = 0; k < _buttons.size(); ++k)
    _buttons[k]->setPathToNavigate(FOLDER_PREFIX + std::to_string(k + 1), true);
  startButtonsAnimation();
  // The outline takes its size from the first child, so without children there is nothing to
  // measure.
  if (numChildren() == 0) return;
  platform::DisplayObjectPtr first = getChildAt(0);
  platform::Value color = gr::vop::zerva::AppPropsManager::getProp(gr::vop::zerva::CommonProps::COLOR);
  // The default colour stands unless the props value is of one of the three numeric kinds below,
  // each converted to the same unsigned form.
  std::uint32_t rgb = BrenlowProps::COLOR;
  if (color.isUint()) rgb = color.asUint();
  if (color.isInt()) rgb = static_cast<std::uint32_t>(color.asInt());
  if (color.isNumber()) rgb = static_cast<std::uint32_t>(color.asNumber());
  _border = gr::vop::VisualUtil::getBorder(first->width(), first->height(), BORDER_THICKNESS, rgb);
  addChild(_border);
}

}  // namespace tavrin
