/*
 * Checks the path functions as plain text work, without touching the disk or any shared state.
 * Tables of cases cover the number at the end of a module's folder name, cutting a path at a
 * folder name, percent coding, and the decision whether a path stays below the content folder.
 * Each row is run as its own test, so one wrong row does not hide the others.
 */
#include "book/utils/PathResolver.h"

#include <gtest/gtest.h>

#include <string>

using gr::vop::zerva::PathResolver;

namespace {

struct FolderNumberCase {
  const char* path;
  int number;
};

class FolderNumberTest : public ::testing::TestWithParam<FolderNumberCase> {};

// The folder meant is the one directly holding the file, the second part from the end. The path is
// printed on failure because the numbers alone would not identify the row.
TEST_P(FolderNumberTest, ReadsTheDigitsAndSpacesAtTheEndOfTheModulesFolder) {
  EXPECT_EQ(PathResolver::getParentFolderNo(GetParam().path), GetParam().number) << GetParam().path;
}

// The final run of digits and spaces is read as one number with each space as 0: "Activity 2 3"
// ends in " 2 3", read as 0203, so 203. Decoding comes first: "Activity%2010" becomes "Activity
// 10" and gives 10, where the raw text would end in 2010. "{Unit 1}" ends in a brace, so it has no
// final digits and gives 0.
INSTANTIATE_TEST_SUITE_P(
    PathResolver, FolderNumberTest,
    ::testing::Values(FolderNumberCase{"externalSWF/{Unit 1}/Activity 1/root.svg", 1},
                      FolderNumberCase{"externalSWF/{Unit 3}/Activity 12/root.svg", 12},
                      FolderNumberCase{"app:/externalSWF/%7BUnit%201%7D/Activity%209/root.svg", 9},
                      FolderNumberCase{"externalSWF/{Unit 1}/Activity%2010/root.svg", 10},
                      // Spaces count as the digit 0, also at the end of the name.
                      FolderNumberCase{"externalSWF/{Unit 1}/Activity 1 /root.svg", 10},
                      FolderNumberCase{"externalSWF/{Unit 1}/Activity 1  /root.svg", 100},
                      FolderNumberCase{"externalSWF/{Unit 1}/Activity 2 3/root.svg", 203},
                      FolderNumberCase{"externalSWF/2024/root.svg", 2024},
                      FolderNumberCase{"externalSWF/Lesson 007/root.svg", 7},
                      // No number: the home module, a unit folder, no folder at all.
                      FolderNumberCase{"externalSWF/root.svg", 0},
                      FolderNumberCase{"externalSWF/{Unit 1}/root.svg", 0},
                      FolderNumberCase{"root.svg", 0},
                      FolderNumberCase{"", 0},
                      FolderNumberCase{"externalSWF/ /root.svg", 0},
                      // A number too long for an int is no number.
                      FolderNumberCase{"externalSWF/Activity 99999999999/root.svg", 0}));

// One path and delimiter with both expected results: the part starting at the delimiter and the
// part before it.
struct CutCase {
  const char* fullPath;
  const char* delim;
  const char* withDelim;
  const char* until;
};

class PathCutTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(PathCutTest, CutsAtTheFirstOccurrenceAndDecodes) {
  const CutCase& c = GetParam();
  EXPECT_EQ(PathResolver::getPathWithDelim(c.fullPath, c.delim), c.withDelim) << c.fullPath;
  EXPECT_EQ(PathResolver::getPathUntil(c.fullPath, c.delim), c.until) << c.fullPath;
}

// In "externalSWF/a/externalSWF/b.svg" the first occurrence is at position 0, so nothing comes
// before it, and the part with the delimiter stops where the second begins. Without an occurrence
// both functions return the whole decoded text, so a caller cannot tell from the result alone that
// the delimiter was missing.
INSTANTIATE_TEST_SUITE_P(
    PathResolver, PathCutTest,
    ::testing::Values(
        CutCase{"app:/externalSWF/root.svg", "externalSWF", "externalSWF/root.svg", "app:/"},
        CutCase{"externalSWF/%7BUnit%201%7D/Activity%201/root.svg", "externalSWF",
                "externalSWF/{Unit 1}/Activity 1/root.svg", ""},
        CutCase{"/home/child/My%20Book/externalSWF/{Unit 2}/Activity 3/root.svg", "externalSWF",
                "externalSWF/{Unit 2}/Activity 3/root.svg", "/home/child/My Book/"},
        // Only up to the next occurrence.
        CutCase{"externalSWF/a/externalSWF/b.svg", "externalSWF", "externalSWF/a/", ""},
        // No occurrence: the whole text.
        CutCase{"other/%7Bx%7D/root.svg", "externalSWF", "other/{x}/root.svg", "other/{x}/root.svg"}));

struct DecodeCase {
  const char* text;
  const char* decoded;
};

class PercentDecodeTest : public ::testing::TestWithParam<DecodeCase> {};

// Well formed means a percent sign followed by two hex digits of either case; anything else stays
// as it is.
TEST_P(PercentDecodeTest, DecodesWellFormedEscapesOnly) {
  EXPECT_EQ(PathResolver::percentDecode(GetParam().text), GetParam().decoded);
}

// In "%zz%20" the first escape is kept and decoding goes on, giving "%zz" and a space. A plus sign
// stays a plus, unlike in form data. "%CE%95" becomes two bytes, the UTF-8 form of one Greek
// letter, so decoding works byte by byte.
INSTANTIATE_TEST_SUITE_P(PathResolver, PercentDecodeTest,
                         ::testing::Values(DecodeCase{"%7BUnit%201%7D", "{Unit 1}"}, DecodeCase{"a%2fb", "a/b"},
                                           DecodeCase{"100%", "100%"}, DecodeCase{"%4", "%4"},
                                           DecodeCase{"%zz%20", "%zz "}, DecodeCase{"a+b", "a+b"},
                                           DecodeCase{"%CE%95", "\xCE\x95"}));

TEST(PathResolver, EncodingAModulePathDecodesBackToIt) {
  const std::string path = "externalSWF/{Unit 1}/Activity 1/root.svg";
  // Slashes stay unencoded so that the path keeps its folders; braces and spaces are escaped.
  EXPECT_EQ(PathResolver::percentEncode(path), "externalSWF/%7BUnit%201%7D/Activity%201/root.svg");
  EXPECT_EQ(PathResolver::percentDecode(PathResolver::percentEncode(path)), path);
}

struct ContentPathCase {
  const char* path;
  bool inside;
};

class ContentPathTest : public ::testing::TestWithParam<ContentPathCase> {};

TEST_P(ContentPathTest, AcceptsOnlyRelativePathsBelowTheContentFolder) {
  // whyOutsideFolder returns a reason as text, and an empty reason means that the path is
  // accepted.
  EXPECT_EQ(PathResolver::whyOutsideFolder(GetParam().path, "externalSWF").empty(), GetParam().inside)
      << GetParam().path;
}

// Dots count only as a whole path part: "..hidden" is an ordinary name, while "{Unit 1}/../../etc"
// climbs two levels and leaves the folder. Backslashes separate parts too. Absolute paths and
// drive letters are refused even when they contain the folder's name, and so is the empty path.
INSTANTIATE_TEST_SUITE_P(PathResolver, ContentPathTest,
                         ::testing::Values(ContentPathCase{"externalSWF/root.svg", true},
                                           ContentPathCase{"externalSWF/{Unit 1}/Activity 1/root.svg", true},
                                           ContentPathCase{"externalSWF/{Unit 1}/./Activity 1/root.svg", true},
                                           ContentPathCase{"externalSWF/..hidden/root.svg", true},
                                           ContentPathCase{"externalSWF/../library.so", false},
                                           ContentPathCase{"externalSWF/{Unit 1}/../../etc/root.svg", false},
                                           ContentPathCase{"externalSWF\\..\\..\\root.svg", false},
                                           ContentPathCase{"/etc/passwd", false},
                                           ContentPathCase{"/work/externalSWF/root.svg", false},
                                           ContentPathCase{"\\\\server\\externalSWF\\root.svg", false},
                                           ContentPathCase{"C:/externalSWF/root.svg", false},
                                           ContentPathCase{"assets/sounds/correct.mp3", false},
                                           ContentPathCase{"", false}));

}  // namespace
