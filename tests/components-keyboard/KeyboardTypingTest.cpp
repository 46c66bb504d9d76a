/*
 * Types on the keyboard with pointer events and checks the text that reaches a fake target, the
 * key labels and the frames the keys show. The fixture starts a new keyboard for each test and
 * moves a virtual clock, so repeat times can be checked to the millisecond. A tap is a press and a
 * release at the same clock time, too short to repeat. Typing tests call focus first, which
 * registers the target, shows the keyboard and lets it finish sliding before key centres are used.
 */
#include "KeyboardTestSupport.h"

#include <ostream>

namespace tavrin::testing {
namespace {

const std::vector<std::string> GREEK = {"α", "ά", "β", "γ", "δ", "ε", "έ", "ζ", "η", "ή", "θ",
                                        "ι", "ί", "κ", "λ", "μ", "ν", "ξ", "ο", "ό", "π", "ρ",
                                        "σ", "τ", "υ", "ύ", "φ", "χ", "ψ", "ω", "ώ", "ς"};
// The last entry stays ς: shift leaves it alone, and its capital Σ is already on key 23.
const std::vector<std::string> GREEK_UPPER = {"Α", "Ά", "Β", "Γ", "Δ", "Ε", "Έ", "Ζ", "Η", "Ή", "Θ",
                                              "Ι", "Ί", "Κ", "Λ", "Μ", "Ν", "Ξ", "Ο", "Ό", "Π", "Ρ",
                                              "Σ", "Τ", "Υ", "Ύ", "Φ", "Χ", "Ψ", "Ω", "Ώ", "ς"};
const std::vector<std::string> SYMBOLS = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "@",
                                          "#", "$", "%", "*", "-", "+", "(", ")", "!", "\"", "/",
                                          ":", ";", ",", "~", "?", "<", ">", "{", "}", "|"};

using VirtualKeyboardTest = KeyboardTest;

TEST_F(VirtualKeyboardTest, KeysAreNumberedAndLabelledFromTheLayout) {
  ASSERT_EQ(keyboard()->keys().size(), 38u);
  for (int id = 1; id <= 32; ++id) EXPECT_EQ(label(id), GREEK[id - 1]) << id;
  EXPECT_EQ(label(SHIFT), "sft");
  EXPECT_EQ(label(FN), "?123");
}

TEST_F(VirtualKeyboardTest, EveryKeyTypesItsCharacterOnBothLayers) {
  FakeTarget target;
  focus(target);
  std::string expected;
  for (int id = 1; id <= 32; ++id) {
    tapKey(id);
    expected += GREEK[id - 1];
  }
  tapKey(36);
  tapKey(37);
  tapKey(38);
  expected += " .\n";
  // From here the same 32 keys type symbols, and the shift key types a tab instead of changing
  // case.
  tapKey(FN);
  for (int id = 1; id <= 32; ++id) {
    tapKey(id);
    expected += SYMBOLS[id - 1];
  }
  tapKey(SHIFT);
  expected += "\t";
  EXPECT_EQ(target.text, expected);
}

TEST_F(VirtualKeyboardTest, ShiftTurnsLettersUpperExceptFinalSigma) {
  FakeTarget target;
  focus(target);
  tapKey(SHIFT);
  for (int id = 1; id <= 32; ++id) EXPECT_EQ(label(id), GREEK_UPPER[id - 1]) << id;
  tapKey(1);
  tapKey(2);
  tapKey(32);
  EXPECT_EQ(target.text, "ΑΆς");
  tapKey(SHIFT);
  tapKey(2);
  tapKey(32);
  EXPECT_EQ(target.text, "ΑΆςάς");
}

TEST_F(VirtualKeyboardTest, BackspaceErasesFromTheFocusedTarget) {
  FakeTarget target;
  focus(target);
  tapKey(3);
  tapKey(1);
  // α takes two bytes in UTF-8; the target's eraseChar steps back over the continuation byte, so β
  // is left whole.
  tapKey(BACKSPACE);
  EXPECT_EQ(target.text, "β");
}

TEST_F(VirtualKeyboardTest, FnShowsSymbolsAndReturnsToLowerCase) {
  showKeyboard();
  // Upper case is turned on first, so that the lower-case labels at the end prove that a trip to
  // the symbol layer resets it.
  tapKey(SHIFT);
  tapKey(FN);
  for (int id = 1; id <= 32; ++id) EXPECT_EQ(label(id), SYMBOLS[id - 1]) << id;
  EXPECT_EQ(label(SHIFT), "tab");
  EXPECT_EQ(label(FN), "abc");
  tapKey(FN);
  for (int id = 1; id <= 32; ++id) EXPECT_EQ(label(id), GREEK[id - 1]) << id;
  EXPECT_EQ(label(SHIFT), "sft");
  EXPECT_EQ(label(FN), "?123");
}

TEST_F(VirtualKeyboardTest, NothingTypedWithoutAFocusedTarget) {
  FakeTarget target;
  gr::vop::KeyboardManager::registerTarget(target);
  showKeyboard();
  tapKey(1);
  EXPECT_EQ(target.text, "");
}

TEST_F(VirtualKeyboardTest, HeldKeyRepeatsAtFourHundredThenEveryHundredMs) {
  FakeTarget target;
  focus(target);
  const double start = now;
  press(1);
  EXPECT_EQ(target.text, "α");
  // Looking one millisecond before a repeat is due and again when it is due pins the times: typed
  // at 0, then at 400, 500 and 600 ms.
  at(start + 399);
  EXPECT_EQ(target.text, "α");
  at(start + 400);
  EXPECT_EQ(target.text, "αα");
  at(start + 499);
  EXPECT_EQ(target.text, "αα");
  at(start + 500);
  EXPECT_EQ(target.text, "ααα");
  at(start + 600);
  EXPECT_EQ(target.text, "αααα");
  release(1);
  at(start + 2000);
  EXPECT_EQ(target.text, "αααα");
}

TEST_F(VirtualKeyboardTest, ReleaseOutsideStopsTheRepeat) {
  FakeTarget target;
  focus(target);
  const double start = now;
  press(1);
  // The pointer goes up away from the key, so the key has to learn of the release without being
  // under it.
  runtime.pointerUp(500, 100);
  at(start + 1000);
  EXPECT_EQ(target.text, "α");
  EXPECT_EQ(key(1)->currentFrame(), 1);
}

TEST_F(VirtualKeyboardTest, HeldKeyShowsItsHeldFrame) {
  showKeyboard();
  press(1);
  EXPECT_EQ(key(1)->currentFrame(), 2);
  release(1);
  EXPECT_EQ(key(1)->currentFrame(), 1);
}

struct LeftWhileHeldCase {
  const char* label;
  void (*leave)(gr::vop::Key&);
};

// GoogleTest finds this by argument-dependent lookup and prints the label in failures instead of
// the raw bytes.
void PrintTo(const LeftWhileHeldCase& c, std::ostream* out) { *out << c.label; }

class KeyLeftWhileHeld : public KeyboardTest, public ::testing::WithParamInterface<LeftWhileHeldCase> {};

TEST_P(KeyLeftWhileHeld, StopsRepeating) {
  FakeTarget target;
  focus(target);
  const double start = now;
  press(1);
  // No release is sent, so this call alone has to end the repeat. The key is still looked up
  // afterwards, so destroying it must not take it off the keyboard's list.
  GetParam().leave(*key(1));
  at(start + 1000);
  EXPECT_EQ(target.text, "α");
  EXPECT_FALSE(key(1)->isHeld());
  EXPECT_EQ(key(1)->currentFrame(), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, KeyLeftWhileHeld,
                         ::testing::Values(LeftWhileHeldCase{"Deactivated", [](gr::vop::Key& k) { k.deactivate(); }},
                                           LeftWhileHeldCase{"Destroyed", [](gr::vop::Key& k) { k.destroy(); }}),
                         [](const ::testing::TestParamInfo<LeftWhileHeldCase>& info) {
                           return std::string(info.param.label);
                         });

}  // namespace
}  // namespace tavrin::testing
