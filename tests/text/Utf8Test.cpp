/*
 * Checks sanitizeUtf8 against a table of named inputs, and charOffsets with two direct calls.
 */
#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform::text;

namespace {

struct SanitizeCase {
  const char* name;
  // A std::string, not a C string, so that the Nul case can carry a zero byte in its middle.
  std::string input;
  std::string expected;
  // GoogleTest finds this by argument-dependent lookup and prints the case name instead of raw,
  // possibly malformed bytes.
  friend void PrintTo(const SanitizeCase& c, std::ostream* os) { *os << c.name; }
};

const std::string kFFFD = "\xEF\xBF\xBD";

class Utf8Sanitize : public ::testing::TestWithParam<SanitizeCase> {};

}  // namespace

TEST_P(Utf8Sanitize, ReplacesEveryMalformedByteAndKeepsTheRest) {
  EXPECT_EQ(sanitizeUtf8(GetParam().input), GetParam().expected);
}

// Each rejected byte gets its own replacement: the surrogate ED A0 80 has the shape of a
// three-byte character, yet yields three marks.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Sanitize,
    ::testing::Values(SanitizeCase{"Greek", "Ενότητα 1", "Ενότητα 1"},
                      SanitizeCase{"FourBytes", "a\xF0\x9F\x98\x80", "a\xF0\x9F\x98\x80"},
                      SanitizeCase{"CutAtEnd", "\xCE\x95\xCE", "\xCE\x95" + kFFFD},
                      SanitizeCase{"StrayContinuation", "a\x80z", "a" + kFFFD + "z"},
                      SanitizeCase{"Overlong", "\xC0\xAF", kFFFD + kFFFD},
                      SanitizeCase{"OverlongThreeBytes", "\xE0\x80\xAF", kFFFD + kFFFD + kFFFD},
                      SanitizeCase{"Surrogate", "\xED\xA0\x80", kFFFD + kFFFD + kFFFD},
                      SanitizeCase{"PastUnicode", "\xF4\x90\x80\x80", kFFFD + kFFFD + kFFFD + kFFFD},
                      SanitizeCase{"Nul", std::string("a\0b", 3), "a" + kFFFD + "b"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8, CharOffsetsCountCodePointsNotBytes) {
  // Two Greek letters of two bytes, then a space and a digit, start at 0, 2, 4 and 5; the closing
  // 6 is the total length.
  EXPECT_EQ(charOffsets("Εν 1"), (std::vector<int>{0, 2, 4, 5, 6}));
  EXPECT_EQ(charOffsets(""), (std::vector<int>{0}));
}
