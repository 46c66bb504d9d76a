/*
 * Connects text targets, the on-screen keyboard and the stage through shared static state. Targets
 * register themselves, one of them holds the focus, and key presses and backspaces go to that one
 * or are dropped when there is none. A stage click outside the keyboard takes the focus away and
 * hides it, remembering the target, and the keyboard's SHOWN event gives the focus back. Targets
 * are held as plain pointers, so each must unregister before it is destroyed.
 */
#include "core/display/keyboard/KeyboardManager.h"

#include <algorithm>

#include "core/display/keyboard/EnglishKeyboardProperties.h"
#include "core/display/keyboard/IKeyboardRelated.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"

namespace gr::vop {

void KeyboardManager::activate(const std::shared_ptr<platform::Stage>& stageRef, double windowHeight,
                               std::shared_ptr<KeyboardProperties> properties) {
  _stg = stageRef;
  _height = windowHeight;
  _enabled = true;
  _keyboard = VirtualKeyboard::getInstance();
  _keyboard->setProperties(properties ? std::move(properties) : std::make_shared<EnglishKeyboardProperties>());
  // The keyboard's top starts at the window's bottom edge, set before it joins the stage.
  _keyboard->setY(windowHeight);
  stageRef->addChild(_keyboard);
  _keyboard->enable();
  _shownListener = _keyboard->platform::EventDispatcher::addEventListener(VirtualKeyboard::SHOWN, [](platform::Event&) { keyboardShown(); });
}

void KeyboardManager::reset() {
  // Needs _stg to find the stage, so it comes before the members are cleared.
  listenToStage(false);
  if (_keyboard) _keyboard->platform::EventDispatcher::removeEventListener(VirtualKeyboard::SHOWN, _shownListener);
  _shownListener = 0;
  VirtualKeyboard::dropInstance();
  _keyboard.reset();
  _tfManagers.clear();
  _focusedMngr = nullptr;
  _referenceToPreviousMng = nullptr;
  _stg.reset();
  _height = 0;
  _enabled = false;
}

void KeyboardManager::registerTarget(ITFManager& target) {
  if (std::find(_tfManagers.begin(), _tfManagers.end(), &target) != _tfManagers.end()) return;
  _tfManagers.push_back(&target);
  target.setState(ITFManager::DEFAULT);
  // One click listener serves all targets: the first registration adds it and the last unregister
  // removes it.
  if (_tfManagers.size() == 1) listenToStage(true);
}

void KeyboardManager::unregister(ITFManager& target) {
  auto it = std::find(_tfManagers.begin(), _tfManagers.end(), &target);
  if (it == _tfManagers.end()) return;
  target.setState(ITFManager::DISABLED);
  _tfManagers.erase(it);
  if (_focusedMngr == &target) _focusedMngr = nullptr;
  if (_referenceToPreviousMng == &target) _referenceToPreviousMng = nullptr;
  if (_tfManagers.empty()) listenToStage(false);
}

void KeyboardManager::clear() {
  // Iterates over a copy, because unregister erases from the list itself.
  auto targets = _tfManagers;
  for (auto* target : targets) unregister(*target);
  _tfManagers.clear();
  _focusedMngr = nullptr;
  _referenceToPreviousMng = nullptr;
}

void KeyboardManager::keyPressed(const std::string& c) {
  if (_focusedMngr) _focusedMngr->updateWithChar(c);
}

void KeyboardManager::backspacePressed() {
  if (_focusedMngr) _focusedMngr->eraseChar();
}

void KeyboardManager::focusRequest(ITFManager& target) {
  // The former holder goes back to DEFAULT, but a disabled one must stay disabled. The new
  // target's own state is left to the caller.
  if (_focusedMngr && _focusedMngr->state() != ITFManager::DISABLED) _focusedMngr->setState(ITFManager::DEFAULT);
  _focusedMngr = &target;
  setActivateKeyboard(true);
}

void KeyboardManager::setActivateKeyboard(bool show) {
  if (!_enabled || !_keyboard) return;
  if (show) {
    _keyboard->activate();
  } else {
    _keyboard->deactivate();
  }
}

void KeyboardManager::keyboardShown() {
  // Restores focus only when no target has taken it in the meantime, so a keyboard opened by a
  // focus request keeps that target.
  if (!_referenceToPreviousMng || _focusedMngr) return;
  if (_referenceToPreviousMng->state() == ITFManager::DISABLED) return;
  _referenceToPreviousMng->setState(ITFManager::FOCUSED);
  focusRequest(*_referenceToPreviousMng);
}

void KeyboardManager::stageClicked(platform::Event& event) {
  if (!_keyboard || !_keyboard->isShown()) return;
  auto* target = event.target();
  if (dynamic_cast<platform::TextField*>(target) || dynamic_cast<IKeyboardRelated*>(target)) return;
  auto* mouse = dynamic_cast<platform::MouseEvent*>(&event);
  // Clicks level with the keyboard's top or below it don't hide it: with the top at 500, a click
  // at 500 is ignored and one at 499 goes on.
  if (!mouse || mouse->stageY() >= _keyboard->y()) return;
  if (_focusedMngr && _focusedMngr->state() == ITFManager::FOCUSED) {
    _focusedMngr->setState(ITFManager::DEFAULT);
    // Remembered before the focus is cleared, so that keyboardShown can return it.
    _referenceToPreviousMng = _focusedMngr;
    _focusedMngr = nullptr;
  }
  setActivateKeyboard(false);
}

void KeyboardManager::listenToStage(bool listen) {
  auto stage = _stg.lock();
  if (listen) {
    if (stage && !_clickListener) {
      _clickListener = stage->addEventListener(platform::MouseEvent::CLICK,
                                               [](platform::Event& event) { stageClicked(event); });
    }
    return;
  }
  if (stage && _clickListener) stage->removeEventListener(platform::MouseEvent::CLICK, _clickListener);
  // Zero means no listener, and it is set even when the stage is already gone, so a later call can
  // register again.
  _clickListener = 0;
}

}  // namespace gr::vop
