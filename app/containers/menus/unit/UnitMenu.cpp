/*
 * Numbers folders from 1 while buttons count from 0, so button 0 leads to "Part 1".
 */
#include "app/containers/menus/unit/UnitMenu.h"

#include <string>

namespace tavrin {

void UnitMenu::setButtonPaths() {
  for (std::size_t k = 0; k < _buttons.size(); ++k)
    _buttons[k]->setPathToNavigate(FOLDER_PREFIX + std::to_string(k + 1), true);
  startButtonsAnimation();
}

}  // namespace tavrin
