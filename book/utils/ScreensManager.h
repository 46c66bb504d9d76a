#pragma once

#include <memory>
#include <string_view>

#include "book/display/screens/Screen.h"
#include "platform/display/Container.h"

namespace gr::vop::zerva {

/** Shows overlay screens on the main application, one at a time. */
class ScreensManager {
 public:
  ScreensManager() = delete;

  /** Nothing while a screen is shown or closing. Otherwise creates the screen by its registry name
   *  (with its artwork, when the library draws one), adds it on top of the main application's
   *  children (props "main", read at the first call and kept), activates it and starts its entry
   *  animation. Throws std::logic_error without a main application, std::invalid_argument for a
   *  class that is no Screen. */
  static void addScreen(std::string_view screenClass);
  /** Nothing when no screen is shown or it is closing already. Otherwise starts its exit animation;
   *  once the screen sends its end signal it is removed from the main application and destroyed,
   *  and none is shown. */
  static void removeScreen();

  /** The screen shown (closing or not), or null. */
  static std::shared_ptr<Screen> activeScreen();
  static bool isClosing();
  /** The container that hosts the screens, once read; null before. */
  static std::shared_ptr<platform::Container> main();

  /** For tests: no screen, no main application kept. */
  static void resetForTests();

 private:
  struct State;
  static State& state();
  static void screenEnded();
};

}  // namespace gr::vop::zerva
