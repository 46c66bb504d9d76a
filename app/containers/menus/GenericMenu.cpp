/*
 * Reveals a menu's clips one after another and turns clicks on them into navigation.
 * Initialisation gathers the clips and starts a timer; each tick grows one clip and gives it its
 * click listener, so a clip takes no clicks before its turn. A click is traced back to the clip's
 * position in _buttons, and that position picks the entry of _paths to resolve and load. The paths
 * are read only at the click, so they may be set before or after the buttons are gathered.
 */
#include "app/containers/menus/GenericMenu.h"

#include <algorithm>

#include "book/containers/menus/NavigationPath.h"
#include "book/utils/AppPropsManager.h"
#include "book/utils/NavigationManager.h"
#include "core/utils/log.h"
#include "platform/display/MouseEvent.h"
#include "platform/time/TimerEvent.h"
#include "platform/tween/Tweens.h"

namespace tavrin {

void GenericMenu::setButtonPaths(const std::string& propsKey) {
  _paths.clear();
  platform::Value list = gr::vop::zerva::AppPropsManager::getProp(propsKey);
  if (!list.isList()) {
    gr::vop::log("no list of paths under the props key", propsKey);
    return;
  }
  // An entry that is not text becomes an empty string rather than being dropped, so later paths
  // keep their positions: from ["a", 5, "b"] the third button still gets "b".
  for (const auto& entry : list.asList()) _paths.push_back(entry.isText() ? entry.asText() : std::string());
}

void GenericMenu::initWithComponents() {
  ControllerWithPH::initWithComponents();
  _buttons.clear();
  _index = 0;
  for (const auto& child : children()) {
    if (auto clip = std::dynamic_pointer_cast<platform::TimelineClip>(child)) _buttons.push_back(clip);
  }
  for (const auto& button : _buttons) {
    button->setHandCursor(true);
    button->setScaleX(0);
    button->setScaleY(0);
  }
  if (_buttons.empty()) return;
  _timer = std::make_shared<platform::Timer>(REVEAL_DELAY_MS);
  // The menu owns the timer, so a strong pointer in the timer's listener would form a cycle and
  // keep both alive.
  std::weak_ptr<GenericMenu> weak = self<GenericMenu>();
  _tickListener = _timer->addEventListener(platform::TimerEvent::TIMER, weak.lock(), [weak](platform::Event&) {
    if (auto menu = weak.lock()) menu->revealNext();
  });
  _timer->start();
}

void GenericMenu::revealNext() {
  if (_index >= static_cast<int>(_buttons.size())) {
    stopTimer();
    return;
  }
  const auto& button = _buttons[static_cast<std::size_t>(_index)];
  std::weak_ptr<GenericMenu> weak = self<GenericMenu>();
  // The raw pointer serves only as an identity to compare with the entries of _buttons; it is not
  // dereferenced.
  const platform::DisplayObject* target = button.get();
  platform::ListenerId id = button->addEventListener(platform::MouseEvent::CLICK, weak.lock(),
                                                     [weak, target](platform::Event&) {
                                                       if (auto menu = weak.lock()) menu->buttonClicked(target);
                                                     });
  _clicks.push_back({button, id});
  platform::TweenOptions options;
  options.ease = platform::ease::quadOut;
  platform::Tweens::main().to(button, GROW_SECONDS, {.scaleX = 1.0, .scaleY = 1.0}, std::move(options));
  ++_index;
  // Stops on the tick that reveals the last button: with three buttons the third tick raises
  // _index to 3 and no fourth is awaited.
  if (_index >= static_cast<int>(_buttons.size())) stopTimer();
}

void GenericMenu::buttonClicked(const platform::DisplayObject* button) {
  auto found = std::find_if(_buttons.begin(), _buttons.end(),
                            [button](const auto& candidate) { return candidate.get() == button; });
  if (found == _buttons.end()) return;
  auto k = static_cast<std::size_t>(found - _buttons.begin());
  if (k >= _paths.size()) {
    gr::vop::log("no path for menu button", static_cast<int>(k));
    return;
  }
  std::string path = gr::vop::zerva::NavigationPath::resolve(_paths[k]);
  gr::vop::log(path);
  gr::vop::zerva::NavigationManager::loadSWFWithPath(path);
}

bool GenericMenu::isRevealed(const platform::DisplayObject* button) const {
  return std::any_of(_clicks.begin(), _clicks.end(),
                     [button](const Click& click) { return click.button.lock().get() == button; });
}

void GenericMenu::destroy() {
  // The timer goes first so that no later tick can start a tween or add a listener; the listeners
  // go before _clicks is cleared, since it holds their ids.
  stopTimer();
  for (const auto& button : _buttons) platform::Tweens::main().killTweensOf(button.get());
  for (const auto& click : _clicks) {
    if (auto button = click.button.lock()) button->removeEventListener(platform::MouseEvent::CLICK, click.id);
  }
  _clicks.clear();
  _buttons.clear();
  _paths.clear();
  ControllerWithPH::destroy();
}

void GenericMenu::stopTimer() {
  // There is no timer when the menu had no buttons or the reveal has finished, so this may be
  // called repeatedly.
  if (!_timer) return;
  _timer->stop();
  _timer->removeEventListener(platform::TimerEvent::TIMER, _tickListener);
  _timer.reset();
}

}  // namespace tavrin
