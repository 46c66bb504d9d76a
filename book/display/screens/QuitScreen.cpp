/*
 * Asks whether to quit: one button quits the main application, the other removes the screen
 * through ScreensManager. Entering the stage connects the buttons and starts the opening
 * animation. animationTerminate starts the closing one, and its completion sends
 * SCREEN_DEACTIVATED. The _closing flag marks which completion counts.
 */
#include "book/display/screens/QuitScreen.h"

#include "book/consts/CommonProps.h"
#include "book/interfaces/IMainApplication.h"
#include "book/utils/AppPropsManager.h"
#include "book/utils/ScreensManager.h"
#include "core/display/components/buttons/ButtonEvent.h"
#include "platform/events/EventDispatcher.h"

namespace gr::vop::zerva {

namespace {

std::shared_ptr<CoreMC> asCoreMC(const std::shared_ptr<IButton>& button) {
  return std::dynamic_pointer_cast<CoreMC>(button);
}

}  // namespace

QuitScreen::QuitScreen() = default;

void QuitScreen::initWithStage(platform::Event* event) {
  Screen::initWithStage(event);
  activate();
  animationInit();
}

void QuitScreen::activate() {
  Screen::activate();
  findButtons();
  if (auto yes = asCoreMC(_yesButton)) yes->addEventListener(ButtonEvent::CLICKED, listener(&QuitScreen::yesClicked));
  if (auto no = asCoreMC(_noButton)) no->addEventListener(ButtonEvent::CLICKED, listener(&QuitScreen::noClicked));
}

void QuitScreen::deactivate() {
  Screen::deactivate();
  if (auto yes = asCoreMC(_yesButton)) yes->removeEventListener(ButtonEvent::CLICKED, listener(&QuitScreen::yesClicked));
  if (auto no = asCoreMC(_noButton)) no->removeEventListener(ButtonEvent::CLICKED, listener(&QuitScreen::noClicked));
}

void QuitScreen::animationTerminate() {
  // Subscribes once, so repeated calls do not stack up handlers on the behaviour.
  if (!_listensToAnimation) {
    if (auto dispatcher = std::dynamic_pointer_cast<platform::EventDispatcher>(animationBehaviour())) {
      std::weak_ptr<QuitScreen> weak = self<QuitScreen>();
      dispatcher->addEventListener(platform::Event::COMPLETE, self<QuitScreen>(), [weak](platform::Event&) {
        if (auto alive = weak.lock()) alive->animationCompleted();
      });
      _listensToAnimation = true;
    }
  }
  // Set before the base starts the animation, so a behaviour that completes at once is still taken
  // as closing.
  _closing = true;
  Screen::animationTerminate();
}

void QuitScreen::findButtons() {
  if (_yesButton) return;
  // Child order decides the roles: the first button means yes and the last means no, so reordering
  // the drawing would swap them.
  _yesButton = getFirstChildOfType<IButton>();
  _noButton = getLastChildOfType<IButton>();
}

void QuitScreen::yesClicked() {
  auto main = std::dynamic_pointer_cast<IMainApplication>(AppPropsManager::getProp(CommonProps::MAIN).toObject());
  // Nothing happens when the property holds no main application.
  if (main) main->quit();
}

void QuitScreen::noClicked() { ScreensManager::removeScreen(); }

void QuitScreen::animationCompleted() {
  // Ignores a completion that comes while the screen is not closing, such as the opening
  // animation's. Clearing the flag then makes one closing send one event.
  if (!_closing) return;
  _closing = false;
  dispatchEvent(platform::Event(SCREEN_DEACTIVATED));
}

}  // namespace gr::vop::zerva
