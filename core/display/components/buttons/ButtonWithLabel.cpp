/*
 * Ties a stored text to a text field that may turn up later, with label() doing the search for the
 * other methods.
 */
#include "core/display/components/buttons/ButtonWithLabel.h"

namespace gr::vop {

ButtonWithLabel::ButtonWithLabel(std::string text) : _labelText(std::move(text)) { label(); }

void ButtonWithLabel::initWithStage(platform::Event* event) {
  CoreButton::initWithStage(event);
  label();
}

void ButtonWithLabel::setLabelText(const std::string& text) {
  // Stored before label() runs, so a field found by this very call gets the new text.
  _labelText = text;
  if (auto field = label()) field->setText(_labelText);
}

std::shared_ptr<platform::TextField> ButtonWithLabel::label() {
  // Searches again at each call until a field is found, then keeps that one.
  if (!_label) {
    _label = getFirstChildOfType<platform::TextField>();
    if (_label) {
      _label->setSelectable(false);
      _label->setText(_labelText);
    }
  }
  return _label;
}

}  // namespace gr::vop
