/*
 * Builds the 26 letters "a" to "z" and passes them to fill with a second list of 26 digits and
 * symbols.
 */
#include "core/display/keyboard/EnglishKeyboardProperties.h"

namespace gr::vop {

EnglishKeyboardProperties::EnglishKeyboardProperties() {
  std::vector<std::string> letters;
  for (char c = 'a'; c <= 'z'; ++c) letters.emplace_back(1, c);
  fill(letters, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "@", "#", "$", "%", "*", "-", "+", "(", ")",
                 "!", "\"", "'", ":", ";", ",", "?"});
}

}  // namespace gr::vop
