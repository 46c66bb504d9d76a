#pragma once

#include "book/containers/menus/NavigationMenu.h"

namespace tavrin {

/** A navigation menu whose button k leads to entry k of props "GAME_MENU_PATHS" below the shown
 *  module's folder. */
class GamesMenu : public gr::vop::zerva::NavigationMenu {
 public:
  static constexpr const char* GAME_MENU_PATHS = "GAME_MENU_PATHS";

  GamesMenu() = default;

 protected:
  /** Without a list under "GAME_MENU_PATHS" the buttons get no path and nothing is revealed; a
   *  button beyond the list's end gets none either. */
  void setButtonPaths() override;
};

}  // namespace tavrin
