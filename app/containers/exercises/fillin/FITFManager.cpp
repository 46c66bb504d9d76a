/*
 * Wraps a text field as a blank with a character limit and no glow, passing the rest to the base
 * manager. The field may be null, which turns text access into a no-op or an empty string.
 */
#include "app/containers/exercises/fillin/FITFManager.h"

namespace tavrin {

FITFManager::FITFManager(platform::TextFieldPtr field) : TFManager(std::move(field)) {}

void FITFManager::setState(int value) {
  TFManager::setState(value);
  // Must follow the base call, or filters set there for the new state would remain.
  if (textField) textField->setFilters({});
}

void FITFManager::updateWithChar(const std::string& c) {
  if (_maxChars > 0 && textField && textField->length() >= _maxChars) return;
  TFManager::updateWithChar(c);
}

void FITFManager::setMaxChars(int n) {
  if (n == 0) return;
  // A negative limit lifts an earlier one: -1 is stored as 0, which updateWithChar takes as no
  // limit.
  _maxChars = n < 0 ? 0 : n;
  if (textField) textField->setMaxChars(_maxChars);
}

void FITFManager::setText(const std::string& text) {
  if (textField) textField->setText(text);
}

std::string FITFManager::text() const { return textField ? textField->text() : std::string(); }

}  // namespace tavrin
