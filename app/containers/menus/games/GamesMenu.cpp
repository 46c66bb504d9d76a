/*
 * Matches the listed paths to the buttons by position and then starts the buttons' reveal.
 */
#include "app/containers/menus/games/GamesMenu.h"

#include "book/utils/AppPropsManager.h"
#include "core/utils/log.h"

namespace tavrin {

void GamesMenu::setButtonPaths() {
  platform::Value list = gr::vop::zerva::AppPropsManager::getProp(GAME_MENU_PATHS);
  if (!list.isList()) {
    gr::vop::log("no props", GAME_MENU_PATHS, "the games menu leads nowhere");
    return;
  }
  const auto& paths = list.asList();
  for (std::size_t k = 0; k < _buttons.size(); ++k) {
    // A missing or non-text entry costs only its own button: with four buttons and two text
    // entries, buttons 2 and 3 are logged and the reveal still starts.
    if (k < paths.size() && paths[k].isText()) {
      _buttons[k]->setPathToNavigate(paths[k].asText(), true);
    } else {
      gr::vop::log("no path for games menu button", static_cast<int>(k));
    }
  }
  startButtonsAnimation();
}

}  // namespace tavrin
