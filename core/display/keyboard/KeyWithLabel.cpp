#include "core/display/keyboard/KeyWithLabel.h"

namespace gr::vop {

KeyWithLabel::KeyWithLabel(double width, double height, const std::string& caption)
    : SimpleKey(width, height, caption.empty() ? std::string(" ") : caption) {
  for (const auto& child : children()) {
    if (auto field = std::dynamic_pointer_cast<platform::TextField>(child)) {
      _label = field;
      break;
    }
  }
  if (_label) {
    _format = _label->defaultTextFormat();
    _fontSize = static_cast<int>(_format.size.value_or(12));
  }
}

void KeyWithLabel::setLabel(const std::string& text) {
  if (!_label) return;
  _label->setText(text);
  _label->setTextFormat(_label->defaultTextFormat());
}

std::string KeyWithLabel::label() const { return _label ? _label->text() : std::string(); }

void KeyWithLabel::showHeld(bool held) {
  SimpleKey::showHeld(held);
  if (!_label) return;
  platform::TextFormat format = _format;
  format.size = held ? _fontSize * 0.9 : _fontSize;
  _label->setDefaultTextFormat(format);
  _label->setTextFormat(format);
}

}  // namespace gr::vop
