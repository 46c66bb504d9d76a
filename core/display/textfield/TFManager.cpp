/*
 * Ties a text field, its cursor and the keyboard service together through one state. With the
 * on-screen keyboard, a tap places the cursor and asks for focus, and typed characters then go
 * into the field at the cursor's index. Without it, the state switches the field's own input on
 * and off. The constructor registers with the service and destroy unregisters, and the service
 * sets the state during both.
 */
#include "core/display/textfield/TFManager.h"

#include <stdexcept>

#include "core/display/textfield/TFKeyboard.h"
#include "platform/display/Container.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/filters/GlowFilter.h"

namespace gr::vop {

namespace {
const std::shared_ptr<const platform::GlowFilter>& focusGlow() {
  static const auto glow = std::make_shared<const platform::GlowFilter>(platform::GlowFilter::Settings{
      .color = TFManager::FOCUSED_COLOR, .alpha = 1, .blurX = 4, .blurY = 4, .strength = 1, .quality = 2});
  return glow;
}
}  // namespace

TFManager::TFManager(platform::TextFieldPtr field) : textField(std::move(field)) {
  if (!textField) throw std::invalid_argument("TFManager needs a text field");
  cursor = std::make_shared<TextCursor>(textField);
  textField->setSelectable(false);
  textField->setEditable(false);
  if (TFKeyboard::enabled()) {
    auto* parent = textField->parent();
    if (!parent) throw std::logic_error("TFManager: the text field must lie in its parent");
    // Set before registering, because registerTarget sets the state to DEFAULT: setState must
    // already see the keyboard mode, or it would make the field editable instead of listening for
    // taps.
    hasVirtualKeyboard = true;
    parent->addChild(cursor);
    TFKeyboard::service().registerTarget(*this);
    _registered = true;
  }
}

TFManager::~TFManager() { destroy(); }

void TFManager::setState(int value) {
  // _state starts at 0, which is none of the three constants, so the first DEFAULT is not taken
  // for a repeat.
  if (value == _state) return;
  _state = value;
  switch (value) {
    case DEFAULT:
      showFocused(false);
      if (hasVirtualKeyboard) {
        listenForTaps(true);
        if (cursor) cursor->stopBlinking();
      } else if (textField) {
        textField->setSelectable(true);
        textField->setEditable(true);
      }
      break;
    case FOCUSED:
      showFocused(true);
      if (hasVirtualKeyboard && cursor) cursor->startBlinking();
      break;
    case DISABLED:
      showFocused(false);
      if (hasVirtualKeyboard) {
        listenForTaps(false);
        if (cursor) cursor->stopBlinking();
      } else if (textField) {
        textField->setSelectable(false);
        textField->setEditable(false);
      }
      break;
    default:
      break;
  }
}

void TFManager::showFocused(bool focused) {
  if (!textField) return;
  if (focused) {
    textField->setFilters({focusGlow()});
  } else {
    textField->setFilters({});
  }
  textField->setBorderColor(focused ? FOCUSED_COLOR : IDLE_BORDER_COLOR);
}

void TFManager::listenForTaps(bool listen) {
  if (!textField) return;
  // A nonzero id means the listener is in place, so going from FOCUSED back to DEFAULT adds no
  // second one.
  if (listen && _tapListener == 0) {
    _tapListener = textField->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) { onTap(e); });
  } else if (!listen && _tapListener != 0) {
    textField->removeEventListener(platform::MouseEvent::CLICK, _tapListener);
    _tapListener = 0;
  }
}

void TFManager::onTap(platform::Event& event) {
  if (!textField || !cursor) return;
  if (_state != DEFAULT && _state != FOCUSED) return;
  auto* mouse = dynamic_cast<platform::MouseEvent*>(&event);
  if (!mouse) return;
  auto local = textField->globalToLocal({mouse->stageX(), mouse->stageY()});
  cursor->forcePositionAtPoint(local.x, local.y);
  if (_state == FOCUSED) return;
  TFKeyboard::service().focusRequest(*this);
  // Returns at once if the service has already set FOCUSED during the request.
  setState(FOCUSED);
}

void TFManager::clear() {
  if (!textField) return;
  textField->setText("");
  if (cursor) cursor->resetPosition();
}

void TFManager::updateWithChar(const std::string& c) {
  if (_state != FOCUSED || !textField || !cursor) return;
  if (c == "\n" || c.empty()) return;
  // The index is that of the character before the cursor, so the new one goes in at index + 1: in
  // "abc" with index 0, "x" gives "axbc". The upper limit covers a text that has become shorter
  // than the index.
  int at = std::min(cursor->charIndex() + 1, textField->length());
  if (at < 0) at = 0;
  textField->replaceText(at, at, c);
  cursor->charAdded();
}

void TFManager::eraseChar() {
  if (_state != FOCUSED || !textField || !cursor) return;
  int i = cursor->charIndex();
  // With "abc" and index 1 this leaves "ac", and charRemoved moves the index to 0; at -1 neither
  // does anything.
  if (i >= 0 && i < textField->length()) textField->replaceText(i, i + 1, "");
  cursor->charRemoved();
}

void TFManager::destroy() {
  // Unregistering comes first, while field and cursor still exist, because it brings the state to
  // DISABLED through setState. Clearing the flag keeps a second destroy from unregistering again.
  if (_registered) {
    _registered = false;
    TFKeyboard::service().unregisterTarget(*this);
  }
  listenForTaps(false);
  if (cursor) {
    if (auto* parent = cursor->parent()) parent->removeChild(cursor.get());
    cursor->destroy();
  }
  cursor.reset();
  textField.reset();
}

}  // namespace gr::vop
