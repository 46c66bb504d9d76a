/*
 * Shows and takes away a single overlay screen through one process-wide state. addScreen fills the
 * state's screen slot; removeScreen starts the exit animation and leaves the slot taken. The
 * screen's end signal leads to screenEnded, which empties the slot and tears the screen down. An
 * addScreen call that comes before that signal is ignored, not queued.
 */
#include "book/utils/ScreensManager.h"

#include <stdexcept>
#include <string>

#include "book/consts/CommonProps.h"
#include "book/utils/AppPropsManager.h"
#include "platform/loader/ModuleDocument.h"
#include "platform/reflect/ClassSpace.h"

namespace gr::vop::zerva {

struct ScreensManager::State {
  std::shared_ptr<Screen> activeScreen;
  // Kept without owning it: the main application owns the screens, not the other way round.
  std::weak_ptr<platform::Container> main;
  bool closing = false;
  platform::ListenerId endListener = 0;
};

ScreensManager::State& ScreensManager::state() {
  static State instance;
  return instance;
}

void ScreensManager::addScreen(std::string_view screenClass) {
  State& s = state();
  if (s.activeScreen) return;
  auto host = s.main.lock();
  // A host that has expired is looked up in the props again.
  if (!host) {
    host = std::dynamic_pointer_cast<platform::Container>(AppPropsManager::getProp(CommonProps::MAIN).toObject());
    s.main = host;
  }
  if (!host) throw std::logic_error("no main application under props \"main\" to show a screen on");
  auto made = platform::loader::createDisplayObject(*platform::ClassSpace::application(), screenClass);
  auto screen = std::dynamic_pointer_cast<Screen>(made);
  if (!screen) throw std::invalid_argument("the class \"" + std::string(screenClass) + "\" is not a screen");
  // The slot is filled before addChild, so an addScreen call made while this screen is being added
  // or activated returns at the first check.
  s.activeScreen = screen;
  s.closing = false;
  host->addChild(screen);
  screen->activate();
  screen->animationInit();
}

void ScreensManager::removeScreen() {
  State& s = state();
  if (!s.activeScreen || s.closing) return;
  s.closing = true;
  auto screen = s.activeScreen;
  // Registered before animationTerminate, so that a signal sent from within that call is caught
  // too. The id is kept because screenEnded needs it to unregister.
  s.endListener = screen->platform::EventDispatcher::addEventListener(Screen::SCREEN_DEACTIVATED,
                                                                      [](platform::Event&) { screenEnded(); });
  screen->animationTerminate();
}

void ScreensManager::screenEnded() {
  State& s = state();
  // The local pointer keeps the screen alive through removeChild and destroy, while the emptied
  // slot already lets code run by them show another screen.
  auto screen = std::move(s.activeScreen);
  s.activeScreen = nullptr;
  s.closing = false;
  if (!screen) return;
  screen->platform::EventDispatcher::removeEventListener(Screen::SCREEN_DEACTIVATED, s.endListener);
  s.endListener = 0;
  if (auto* parent = screen->parent()) parent->removeChild(screen.get());
  screen->destroy();
}

std::shared_ptr<Screen> ScreensManager::activeScreen() { return state().activeScreen; }

bool ScreensManager::isClosing() { return state().closing; }

std::shared_ptr<platform::Container> ScreensManager::main() { return state().main.lock(); }

void ScreensManager::resetForTests() { state() = State{}; }

}  // namespace gr::vop::zerva
