/*
 * Each layer of the keyboard is held as a list of labels and a list of characters, both read by
 * key index, with a miss giving an empty label, no character or ID 0. Building the lists and the
 * special-key IDs happens in one step, because the order of the appended entries has to agree with
 * the order of the IDs.
 */
#include "core/display/keyboard/KeyboardProperties.h"

#include "core/display/keyboard/KeyID.h"

namespace gr::vop {

std::string KeyboardProperties::getLabelForMultiFunctionKey(int index, int function) const {
  const auto& labels = function == ALTERNATIVE ? alternativeLabels : defaultLabels;
  if (index < 0 || index >= static_cast<int>(labels.size())) return {};
  return labels[static_cast<std::size_t>(index)];
}

std::optional<std::string> KeyboardProperties::getCharForKey(int index, int function) const {
  const auto& chars = function == ALTERNATIVE ? alternativeChars : defaultChars;
  if (index < 0 || index >= static_cast<int>(chars.size())) return std::nullopt;
  return chars[static_cast<std::size_t>(index)];
}

int KeyboardProperties::keyIndex(const std::string& name) const {
  auto it = keyIndeces.find(name);
  return it == keyIndeces.end() ? 0 : it->second;
}

void KeyboardProperties::fill(const std::vector<std::string>& letters, const std::vector<std::string>& symbols) {
  defaultLabels = letters;
  alternativeLabels = symbols;
  // Backspace and the keys after it get no label here, so asking for theirs gives an empty string.
  defaultLabels.insert(defaultLabels.end(), {"sft", "?123"});
  alternativeLabels.insert(alternativeLabels.end(), {"tab", "abc"});
  defaultChars.assign(letters.begin(), letters.end());
  alternativeChars.assign(symbols.begin(), symbols.end());
  defaultChars.insert(defaultChars.end(), {std::nullopt, std::nullopt, std::nullopt, " ", ".", "\n"});
  alternativeChars.insert(alternativeChars.end(), {"\t", std::nullopt, std::nullopt, " ", ".", "\n"});
  // IDs count from 1 and the lists from 0: with 32 letters, shift/tab gets ID 33 and its character
  // sits at index 32, while enter gets ID 38.
  const int first = static_cast<int>(letters.size()) + 1;
  keyIndeces = {{KeyID::SHIFT_TAB, first},     {KeyID::FN, first + 1},     {KeyID::BACKSPACE, first + 2},
                {KeyID::SPACE, first + 3},     {KeyID::PERIOD, first + 4}, {KeyID::ENTER, first + 5}};
}

}  // namespace gr::vop
