/*
 * Checks that SVG path data is turned into absolute move, line, quadratic, cubic and close
 * commands. The tables pair an input string with the expected commands as text, and one
 * parameterized test runs them all; the separate tests at the end cover what rounded text can't
 * show, such as exact end points and the position named in an error. Commands read before an error
 * are kept, so a failing case still states the output it expects.
 */
#include "platform/doc/PathData.h"

#include <gtest/gtest.h>

#include "tests/doc/PathText.h"

namespace platform::doc {
namespace {

using testing::pathText;

struct PathCase {
  const char* d;
  const char* expected;
  // Whether an error must be reported; `expected` is compared in either case.
  bool error;
};

// Lets GoogleTest name a failing case by its path data instead of dumping the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const PathCase& c) { return out << '"' << c.d << '"'; }

class PathDataCases : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathDataCases, GivesAbsoluteCommandsAndKeepsThoseBeforeAnError) {
  const PathCase& c = GetParam();
  std::vector<std::string> errors;
  auto commands = parsePathData(c.d, [&](std::string_view message) { errors.emplace_back(message); });
  EXPECT_EQ(pathText(commands), c.expected);
  EXPECT_EQ(!errors.empty(), c.error) << (errors.empty() ? "" : errors.front());
  // Parsing stops at the first error, so there is never a second report.
  EXPECT_LE(errors.size(), 1u);
}

// H and V have no command of their own in the output: each becomes an L that keeps the other
// coordinate, so V5 after H10 gives L10,5. An empty string is a valid, empty path.
INSTANTIATE_TEST_SUITE_P(
    Absolute, PathDataCases,
    ::testing::Values(PathCase{"M10 20 L30 40", "M10,20 L30,40", false},
                      PathCase{"M0,0 H10 V5 H0 Z", "M0,0 L10,0 L10,5 L0,5 Z", false},
                      PathCase{"M0 0 C0 10 10 10 10 0", "M0,0 C0,10 10,10 10,0", false},
                      PathCase{"M0 0 Q5 5 10 0", "M0,0 Q5,5 10,0", false},
                      PathCase{"  M 1 2  ", "M1,2", false}, PathCase{"", "", false}));

// Offsets count from the current point, which for a curve is its start, also for the control
// points: c0 10 10 10 10 0 from 10,10 gives 10,20 20,20 20,10. A leading m counts from the origin.
INSTANTIATE_TEST_SUITE_P(
    Relative, PathDataCases,
    ::testing::Values(PathCase{"m10 20 l5 5 h10 v-5 H0 V0", "M10,20 L15,25 L25,25 L25,20 L0,20 L0,0", false},
                      PathCase{"M10 10 c0 10 10 10 10 0 s10 -10 10 0",
                               "M10,10 C10,20 20,20 20,10 C20,0 30,0 30,10", false},
                      PathCase{"M10 10 q5 5 10 0 t10 0", "M10,10 Q15,15 20,10 Q25,5 30,10", false},
                      PathCase{"m5 5 m5 5", "M5,5 M10,10", false}));

// Extra numbers repeat the last command, but after a move they become lines, relative ones after
// m. Separators may be missing where a sign or a second decimal point starts a new number:
// "1-2.5.5 1" reads as 1, -2.5, 0.5, 1.
INSTANTIATE_TEST_SUITE_P(
    ImplicitRepeats, PathDataCases,
    ::testing::Values(PathCase{"M0 0 10 10 20 0", "M0,0 L10,10 L20,0", false},
                      PathCase{"m1 1 2 2 3 3", "M1,1 L3,3 L6,6", false},
                      PathCase{"M0 0 L1 1 2 2", "M0,0 L1,1 L2,2", false},
                      PathCase{"M0 0 h1 2 v3", "M0,0 L1,0 L3,0 L3,3", false},
                      PathCase{"M0 0 C1 1 2 2 3 3 4 4 5 5 6 6", "M0,0 C1,1 2,2 3,3 C4,4 5,5 6,6", false},
                      PathCase{"M1-2.5.5 1L3e1,4", "M1,-2.5 L0.5,1 L30,4", false},
                      PathCase{"M+1,+2l-.5-.5", "M1,2 L0.5,1.5", false}));

// T and S mirror the previous control point about the current point: 10,10 about 20,0 gives
// 30,-10. This needs a previous curve of the same degree; after a line, a move or a curve of the
// other kind, the current point itself serves as the control point.
INSTANTIATE_TEST_SUITE_P(
    Reflection, PathDataCases,
    ::testing::Values(PathCase{"M0 0 Q10 10 20 0 T40 0", "M0,0 Q10,10 20,0 Q30,-10 40,0", false},
                      PathCase{"M0 0 Q10 10 20 0 T40 0 T60 0", "M0,0 Q10,10 20,0 Q30,-10 40,0 Q50,10 60,0", false},
                      PathCase{"M0 0 T10 10", "M0,0 Q0,0 10,10", false},
                      PathCase{"M0 0 C0 10 10 10 10 0 L20 0 T30 0", "M0,0 C0,10 10,10 10,0 L20,0 Q20,0 30,0", false},
                      PathCase{"M0 0 C0 10 10 10 10 0 S20 -10 20 0",
                               "M0,0 C0,10 10,10 10,0 C10,-10 20,-10 20,0", false},
                      PathCase{"M0 0 L5 5 S10 10 20 0", "M0,0 L5,5 C5,5 10,10 20,0", false},
                      PathCase{"M0 0 Q5 5 10 0 S15 5 20 0", "M0,0 Q5,5 10,0 C10,0 15,5 20,0", false}));

// Z takes the current point back to the start of the subpath, so m5 5 after closing at 10,10 gives
// 15,15. If something other than a move follows, an explicit M to that start is put out first, so
// each subpath in the result begins with a move.
INSTANTIATE_TEST_SUITE_P(
    CloseThenMove, PathDataCases,
    ::testing::Values(PathCase{"M10 10 l10 0 z m5 5 l1 1", "M10,10 L20,10 Z M15,15 L16,16", false},
                      PathCase{"M10 10 L20 10 Z L30 30", "M10,10 L20,10 Z M10,10 L30,30", false},
                      PathCase{"M10 10 L20 10 z l5 5", "M10,10 L20,10 Z M10,10 L15,15", false},
                      PathCase{"M0 0 L1 0 Z Z", "M0,0 L1,0 Z M0,0 Z", false},
                      PathCase{"M1 1 L2 2 z M5 5 L6 6 z", "M1,1 L2,2 Z M5,5 L6,6 Z", false}));

INSTANTIATE_TEST_SUITE_P(
    Arcs, PathDataCases,
    ::testing::Values(
        PathCase{"M0 0 A10 10 0 0 1 20 0", "M0,0 C0,-5.523 4.477,-10 10,-10 C15.523,-10 20,-5.523 20,0", false},
        PathCase{"M0 0 A10 10 0 0 0 20 0", "M0,0 C0,5.523 4.477,10 10,10 C15.523,10 20,5.523 20,0", false},
        PathCase{"M0 0a10 10 0 0120 0", "M0,0 C0,-5.523 4.477,-10 10,-10 C15.523,-10 20,-5.523 20,0", false},
        PathCase{"M0 0 A1 1 0 0 1 20 0", "M0,0 C0,-5.523 4.477,-10 10,-10 C15.523,-10 20,-5.523 20,0", false},
        PathCase{"M10 0 A10 10 0 0 1 0 10", "M10,0 C10,5.523 5.523,10 0,10", false},
        PathCase{"M10 0 A10 10 0 1 0 0 10",
                 "M10,0 C10,-5.523 5.523,-10 0,-10 C-5.523,-10 -10,-5.523 -10,0 C-10,5.523 -5.523,10 0,10", false},
        PathCase{"M0 0 A0 5 0 0 1 10 0", "M0,0 L10,0", false},
        PathCase{"M5 5 A10 10 0 0 1 5 5", "M5,5", false},
        PathCase{"M0 0 A-10 -10 0 0 1 20 0", "M0,0 C0,-5.523 4.477,-10 10,-10 C15.523,-10 20,-5.523 20,0",
                 false}));

INSTANTIATE_TEST_SUITE_P(
    Errors, PathDataCases,
    ::testing::Values(PathCase{"M10 10 L20", "M10,10", true}, PathCase{"M0 0 L10 10 20", "M0,0 L10,10", true},
                      PathCase{"L10 10", "", true}, PathCase{"10 10", "", true},
                      PathCase{"M0 0 L10 10 X 5", "M0,0 L10,10", true}, PathCase{"M0 0 Z 5 5", "M0,0 Z", true},
                      PathCase{"M0 0 A10 10 0 2 1 20 0", "M0,0", true}, PathCase{"M 1e999 0", "", true},
                      PathCase{"M0 0 Lnan 5", "M0,0", true}, PathCase{"M0 0 Linf 5", "M0,0", true},
                      PathCase{"M0 0 L1e 5", "M0,0", true}, PathCase{"M0 0 L 1,,2", "M0,0", true},
                      PathCase{"M0 0 C1 1 2 2", "M0,0", true},
                      PathCase{"M0 0 A1e7 1e7 0 0 1 10 0", "M0,0 C3.333,0 6.667,0 10,0", true}));

TEST(PathData, ErrorNamesTheCharacterWhereItStops) {
  std::string error;
  // Characters are counted from 1, spaces included: the x is the tenth.
  parsePathData("M0 0 L10 x", [&](std::string_view message) { error = message; });
  EXPECT_NE(error.find("character 10"), std::string::npos) << error;
  EXPECT_NE(error.find("'x'"), std::string::npos) << error;
}

TEST(PathData, ArcEndsExactlyOnItsEndPoint) {
  auto commands = parsePathData("M3 7 A12 5 30 1 1 40.25 -3.5");
  ASSERT_FALSE(commands.empty());
  // The expected point is the one written in the data, not one recomputed from centre and angles,
  // whose rounding would drift into later relative commands.
  EXPECT_EQ(commands.back().end(), (Point{40.25, -3.5}));
}

TEST(PathData, ArcPointsLieOnTheRotatedEllipse) {
  // An ellipse of radii 20 and 10 turned by 90 degrees, centred at (0, 0): from its top to its bottom
  // clockwise (positive sweep, y down) passes its right-hand end.
  auto commands = parsePathData("M0 -20 A20 10 90 0 1 0 20");
  // One move and two quarter turns, so the first curve ends halfway round. After the turn by 90
  // degrees the radius of 10 lies along the x axis, which puts that point at (10, 0).
  ASSERT_EQ(commands.size(), 3u);
  Point middle = commands[1].end();
  EXPECT_NEAR(middle.x, 10, 1e-9);
  EXPECT_NEAR(middle.y, 0, 1e-9);
}

TEST(PathData, LongPathDataParsesInFull) {
  std::string d = "M0 0";
  for (int i = 0; i < 20000; ++i) d += " l1 1";
  auto commands = parsePathData(d);
  ASSERT_EQ(commands.size(), 20001u);
  // Sums of whole numbers this small are exact in a double, so no tolerance is needed.
  EXPECT_EQ(commands.back().end(), (Point{20000, 20000}));
}

}  // namespace
}  // namespace platform::doc
