/*
 * Keeps a key's label in step with its held state. labelField caches the text field together with
 * its drawn format, and showHeld derives both sizes from that cached format, so repeated presses
 * don't shrink the text further.
 */
#include "core/display/keyboard/KeyWithLabel.h"

#include <cmath>

namespace gr::vop {

KeyWithLabel::KeyWithLabel() = default;

KeyWithLabel::KeyWithLabel(double width, double height, const std::string& caption)
    : SimpleKey(width, height, caption.empty() ? std::string(" ") : caption) {
  labelField();
}

const std::shared_ptr<platform::TextField>& KeyWithLabel::labelField() {
  auto field = getFirstChildOfType<platform::TextField>();
  if (field && field != _label) {
    _label = std::move(field);
    _format = _label->defaultTextFormat();
    _fontSize = static_cast<int>(std::lround(_format.size.value_or(12)));
  }
  return _label;
}

void KeyWithLabel::setLabel(const std::string& text) {
  const auto& field = labelField();
  if (!field) return;
  field->setText(text);
  field->setTextFormat(field->defaultTextFormat());
}

std::string KeyWithLabel::label() const {
  auto field = getFirstChildOfType<platform::TextField>();
  return field ? field->text() : std::string();
}

int KeyWithLabel::drawnFontSize() {
  labelField();
  return _fontSize;
}

void KeyWithLabel::showHeld(bool held) {
  SimpleKey::showHeld(held);
  const auto& field = labelField();
  if (!field) return;
  platform::TextFormat format = _format;
  // A label drawn at 20 is shown at 18 while held.
  format.size = held ? _fontSize * 0.9 : _fontSize;
  field->setDefaultTextFormat(format);
  field->setTextFormat(format);
}

}  // namespace gr::vop
