/*
 * Registers the menu and button types in a class space, each under a qualified name and with the
 * name of its base. The bases are given as strings, so they have to be kept in step with the C++
 * inheritance by hand. The book's menu and its two navigation buttons are defined ahead of the app
 * classes that name them as bases.
 */
#include "app/containers/menus/MenuClasses.h"

#include <string>

#include "app/containers/menus/GenericMenu.h"
#include "app/containers/menus/games/GamesMenu.h"
#include "app/containers/menus/games/GamesMenuButton.h"
#include "app/containers/menus/lesson/LessonMenu.h"
#include "app/containers/menus/lesson/LessonNaviButton.h"
#include "app/containers/menus/unit/UnitMenu.h"
#include "app/containers/menus/unit/UnitNaviButton.h"
#include "app/library/Library.h"
#include "book/containers/menus/NaviButtonWithContent.h"
#include "book/containers/menus/NavigationButton.h"
#include "book/containers/menus/NavigationMenu.h"

namespace tavrin {

void registerMenuClasses(platform::ClassSpace& space) {
  constexpr const char* CONTROLLER = "gr.vop.zerva.display.components.ControllerWithPH";
  constexpr const char* NAVIGATION_BUTTON_INTERFACE = "gr.vop.zerva.interfaces.INavigationButton";
  constexpr const char* NAVIGATION_MENU = "gr.vop.zerva.containers.menus.NavigationMenu";
  constexpr const char* NAVIGATION_BUTTON = "gr.vop.zerva.containers.menus.NavigationButton";
  constexpr const char* NAVI_BUTTON_WITH_CONTENT = "gr.vop.zerva.containers.menus.NaviButtonWithContent";

  // The value given for buttonPaths goes to setButtonPaths, which takes it as the key of a list in
  // the props, not as the list itself.
  space.define<GenericMenu>(Library::GENERIC_MENU)
      .base(CONTROLLER)
      .property("buttonPaths", &GenericMenu::setButtonPaths);

  space.define<gr::vop::zerva::NavigationMenu>(NAVIGATION_MENU).base(CONTROLLER);
  space.define<GamesMenu>(Library::GAMES_MENU).base(NAVIGATION_MENU);
  space.define<LessonMenu>(Library::LESSON_MENU).base(NAVIGATION_MENU);
  space.define<UnitMenu>(Library::UNIT_MENU).base(NAVIGATION_MENU);

  space.define<gr::vop::zerva::NavigationButton>(NAVIGATION_BUTTON)
      .base("gr.vop.zerva.display.components.buttons.SimpleButton")
      .implements(NAVIGATION_BUTTON_INTERFACE);
  space.define<gr::vop::zerva::NaviButtonWithContent>(NAVI_BUTTON_WITH_CONTENT)
      .base("gr.vop.zerva.display.components.buttons.ButtonWithContent")
      .implements(NAVIGATION_BUTTON_INTERFACE);
  // This name is written out here, while the other app classes take theirs from Library.
  space.define<GamesMenuButton>("tavrin.containers.menus.games.GamesMenuButton").base(NAVIGATION_BUTTON);
  space.define<LessonNaviButton>(Library::LESSON_NAVI_BUTTON).base(NAVIGATION_BUTTON);
  // Unlike the two buttons above, this one builds on the button with content, as its C++ class
  // does.
  space.define<UnitNaviButton>(Library::UNIT_NAVI_BUTTON).base(NAVI_BUTTON_WITH_CONTENT);
}

}  // namespace tavrin
