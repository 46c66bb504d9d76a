/*
 * Checks the Greek and English key layouts by comparing whole character and label tables rather
 * than single keys. The expected lists hold just the letters or symbols, and charsOf and labelsOf
 * add the entries of the special keys, so both layers are checked against the same tail. Position
 * i in a table belongs to the key with ID i + 1.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/display/keyboard/TavrinKeyboardProperties.h"
#include "core/display/keyboard/EnglishKeyboardProperties.h"
#include "core/display/keyboard/KeyID.h"
#include "core/display/keyboard/KeyboardProperties.h"

namespace {

using gr::vop::KeyboardProperties;
using Chars = std::vector<std::optional<std::string>>;
using Labels = std::vector<std::string>;

const Labels GREEK = {"α", "ά", "β", "γ", "δ", "ε", "έ", "ζ", "η", "ή", "θ", "ι", "ί", "κ", "λ", "μ",
                      "ν", "ξ", "ο", "ό", "π", "ρ", "σ", "τ", "υ", "ύ", "φ", "χ", "ψ", "ω", "ώ", "ς"};
const Labels GREEK_SYMBOLS = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "@", "#", "$", "%", "*", "-",
                              "+", "(", ")", "!", "\"", "/", ":", ";", ",", "~", "?", "<", ">", "{", "}", "|"};

// Adds the six special keys in key order: shift or tab, layer switch, backspace, space, period and
// enter. An empty optional stands for a key that types no character.
Chars charsOf(const Labels& letters, bool alternative) {
  Chars chars(letters.begin(), letters.end());
  chars.push_back(alternative ? std::optional<std::string>("\t") : std::nullopt);
  chars.insert(chars.end(), {std::nullopt, std::nullopt, " ", ".", "\n"});
  return chars;
}

// Just two special keys have labels, so 32 letters give 34 labels beside 38 characters.
Labels labelsOf(Labels letters, bool alternative) {
  letters.push_back(alternative ? "tab" : "sft");
  letters.push_back(alternative ? "abc" : "?123");
  return letters;
}

TEST(TavrinKeyboardProperties, DefaultLayerHoldsTheGreekLettersInKeyOrder) {
  tavrin::TavrinKeyboardProperties layout;
  EXPECT_EQ(layout.defaultChars, charsOf(GREEK, false));
  EXPECT_EQ(layout.defaultLabels, labelsOf(GREEK, false));
}

TEST(TavrinKeyboardProperties, AlternativeLayerHoldsDigitsAndSymbolsInKeyOrder) {
  tavrin::TavrinKeyboardProperties layout;
  EXPECT_EQ(layout.alternativeChars, charsOf(GREEK_SYMBOLS, true));
  EXPECT_EQ(layout.alternativeLabels, labelsOf(GREEK_SYMBOLS, true));
}

TEST(TavrinKeyboardProperties, SpecialKeysFollowTheLetters) {
  tavrin::TavrinKeyboardProperties layout;
  using gr::vop::KeyID;
  EXPECT_EQ(layout.keyIndeces, (std::map<std::string, int>{{KeyID::SHIFT_TAB, 33}, {KeyID::FN, 34},
                                                            {KeyID::BACKSPACE, 35}, {KeyID::SPACE, 36},
                                                            {KeyID::PERIOD, 37}, {KeyID::ENTER, 38}}));
  // These look-ups count from 0, unlike the IDs above: index 37 is key 38, enter. Index 34 is past
  // the 34 labels and index 38 past the 38 characters, and both give an empty result instead of
  // failing.
  EXPECT_EQ(layout.getCharForKey(37, KeyboardProperties::DEFAULT), std::optional<std::string>("\n"));
  EXPECT_EQ(layout.getLabelForMultiFunctionKey(34, KeyboardProperties::DEFAULT), "");
  EXPECT_EQ(layout.getCharForKey(38, KeyboardProperties::DEFAULT), std::nullopt);
}

TEST(EnglishKeyboardProperties, HoldsTwentySixLettersAndTheirSymbols) {
  gr::vop::EnglishKeyboardProperties layout;
  Labels letters;
  for (char c = 'a'; c <= 'z'; ++c) letters.emplace_back(1, c);
  const Labels symbols = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "@", "#", "$",
                          "%", "*", "-", "+", "(", ")", "!", "\"", "'", ":", ";", ",", "?"};
  EXPECT_EQ(layout.defaultChars, charsOf(letters, false));
  EXPECT_EQ(layout.alternativeChars, charsOf(symbols, true));
  // 26 letters put enter at 26 + 6 = 32, where the Greek layout has 38.
  EXPECT_EQ(layout.keyIndex(gr::vop::KeyID::ENTER), 32);
}

}  // namespace
