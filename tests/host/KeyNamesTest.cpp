/*
 * Checks that keyByName turns a key's written name into the KeyStroke expected for it. One table
 * lists names with their strokes, and a second test lists strings that must give an empty result.
 */
#include <gtest/gtest.h>

#include "host/KeyNames.h"
#include "platform/events/KeyboardEvent.h"

using namespace platform;
using namespace platform::host;

namespace {

struct NamedKeyCase {
  const char* name;
  KeyStroke stroke;
};

class KeyNamesTest : public ::testing::TestWithParam<NamedKeyCase> {};

}  // namespace

TEST_P(KeyNamesTest, NameGivesTheStagesKey) {
  auto stroke = keyByName(GetParam().name);
  // Stops here on an empty result, since the next line dereferences it.
  ASSERT_TRUE(stroke) << GetParam().name;
  EXPECT_EQ(*stroke, GetParam().stroke);
}

// Greek alpha arrives as two UTF-8 bytes: (0xCE & 0x1F) * 64 + (0xB1 & 0x3F) = 896 + 49 = 0x3B1.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyNamesTest,
    ::testing::Values(NamedKeyCase{"Enter", {KeyboardEvent::ENTER, 13, false}},
                      NamedKeyCase{"ENTER", {KeyboardEvent::ENTER, 13, false}},
                      NamedKeyCase{"Backspace", {KeyboardEvent::BACKSPACE, 8, false}},
                      NamedKeyCase{"Escape", {KeyboardEvent::ESCAPE, 27, false}},
                      NamedKeyCase{"Left", {KeyboardEvent::LEFT, 0, false}},
                      NamedKeyCase{"down", {KeyboardEvent::DOWN, 0, false}},
                      NamedKeyCase{"Space", {KeyboardEvent::SPACE, 32, false}},
                      NamedKeyCase{"Shift", {KeyboardEvent::SHIFT, 0, true}},
                      NamedKeyCase{"a", {65, 'a', false}}, NamedKeyCase{"Z", {90, 'Z', true}},
                      NamedKeyCase{"7", {55, '7', false}}, NamedKeyCase{"?", {0, '?', false}},
                      NamedKeyCase{"\xCE\xB1", {0, 0x3B1, false}}));

TEST(KeyNamesRefusalTest, UnknownNamesAndBrokenCharactersGiveNothing) {
  // "\xCE" lacks its second byte, and "\xC0\x80" is an overlong form of zero.
  for (const char* name : {"", "Home", "ab", "\xCE", "\xC0\x80", "\x01"}) {
    EXPECT_FALSE(keyByName(name)) << name;
  }
}
