/*
 * Reveals a menu's buttons one by one and turns clicks on them into module loads. Initialisation
 * collects the buttons, resets _index and calls setButtonPaths, where a subclass starts the timer;
 * each tick then reveals the button at _index until none is left.
 */
#include "book/containers/menus/NavigationMenu.h"

#include "book/utils/NavigationManager.h"
#include "core/display/components/buttons/ButtonEvent.h"
#include "core/display/core/CoreMC.h"
#include "core/utils/log.h"
#include "platform/time/TimerEvent.h"

namespace gr::vop::zerva {

void NavigationMenu::initWithComponents() {
  ControllerWithPH::initWithComponents();
  _buttons.clear();
  _index = 0;
  collectChildrenToVector(_buttons);
  setButtonPaths();
}

void NavigationMenu::setButtonPaths() {}

void NavigationMenu::startButtonsAnimation() {
  // A reveal already under way is not restarted.
  if (_buttons.empty() || _timer) return;
  _timer = std::make_shared<platform::Timer>(REVEAL_DELAY_MS);
  // The timer's listener holds the menu weakly, so it does not keep it alive.
  std::weak_ptr<NavigationMenu> weak = self<NavigationMenu>();
  _tickListener = _timer->addEventListener(
      platform::TimerEvent::TIMER, weak.lock(), [weak](platform::Event&) {
        if (auto menu = weak.lock()) menu->animateButton();
      });
  _timer->start();
}

void NavigationMenu::animateButton() {
  if (_index >= static_cast<int>(_buttons.size())) {
    stopTimer();
    return;
  }
  const auto& button = _buttons[static_cast<std::size_t>(_index)];
  // Clicks are listened for from the reveal on, so a button still waiting its turn opens nothing.
  if (auto clip = std::dynamic_pointer_cast<CoreMC>(button))
    clip->addEventListener(ButtonEvent::CLICKED, listener(&NavigationMenu::buttonClicked));
  button->animationInit();
  ++_index;
  // With 3 buttons the tick at 600 ms raises the index to 3 and ends the timer at once, without an
  // empty fourth tick.
  if (_index >= static_cast<int>(_buttons.size())) stopTimer();
}

void NavigationMenu::buttonClicked(platform::Event& event) {
  auto* button = dynamic_cast<INavigationButton*>(event.currentTarget());
  if (!button) return;
  // A button that was given no path has no destination: asking for an empty path would take the
  // shown module away for a load that cannot succeed.
  if (button->pathToNavigate().empty()) {
    log("no path for this menu button");
    return;
  }
  NavigationManager::loadSWFWithPath(button->pathToNavigate());
}

void NavigationMenu::destroy() {
  // Stopped first so that no later tick can add a listener again after the loop has removed them.
  stopTimer();
  for (const auto& button : _buttons) {
    if (auto clip = std::dynamic_pointer_cast<CoreMC>(button))
      clip->removeEventListener(ButtonEvent::CLICKED, listener(&NavigationMenu::buttonClicked));
  }
  _buttons.clear();
  ControllerWithPH::destroy();
}

void NavigationMenu::stopTimer() {
  if (!_timer) return;
  _timer->stop();
  _timer->removeEventListener(platform::TimerEvent::TIMER, _tickListener);
  // An empty pointer is what lets startButtonsAnimation run again and makes a second stop
  // harmless.
  _timer.reset();
}

}  // namespace gr::vop::zerva
