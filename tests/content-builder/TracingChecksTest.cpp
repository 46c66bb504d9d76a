// The tracing rules of the content builder, on the test modules of real letters that the tracing
// scripts trace.
#include "tools/content-builder/TracingChecks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "ContentFixtures.h"
#include "platform/doc/Document.h"
#include "tools/content-builder/ContentChecker.h"

namespace {

namespace fs = std::filesystem;
using content_test::lineOf;
using content_test::listing;
using content_test::readFile;
using content_test::replaced;
using content_test::reports;
using content_test::TemporaryFolder;
using content_test::writeFile;
using tavrin::content::ContentChecker;

// Despite its name, id is the file name with its extension, such as "Un1Ac3.svg"; it is appended
// as it stands.
fs::path letterModule(const char* id) { return fs::path(TAVRIN_SOURCE_DIR) / "tests/e2e-components/data/tracing" / id; }

/** The module text checked on its own, as the module of that id. */
struct Checked {
  // Kept beside the checker because the diagnostics are compared with this path.
  fs::path file;
  ContentChecker checker;
};

// Writes the text to disk first and loads it from there, so that diagnostics can name a real file
// and line. The module id is passed separately, as the path built here has no unit or activity
// folder to take it from.
void check(const std::string& text, std::string_view moduleId, const TemporaryFolder& folder, Checked& out) {
  out.file = folder.path() / "root.svg";
  writeFile(out.file, text);
  out.checker.checkModule(platform::doc::loadDocument(out.file), moduleId);
}

TEST(TracingChecks, LetterModulesOfTheTracingScriptsPass) {
  for (const char* id : {"Un1Ac1", "Un1Ac3", "Un2Ac12", "Un3Ac9"}) {
    std::string text = readFile(letterModule((std::string(id) + ".svg").c_str()));
    // Only this letter is altered before the check. Its dot grows from 4 units (255 to 259) to 34
    // (255 to 289), which gives the guide more sample points, and the parameters naming the sound
    // are taken out.
    if (std::string(id) == "Un2Ac12") {
      // What the tracing script of the i gives on purpose: a dot whose guide samples to 2 points
      // and a closing sound of the module's own.
      text = replaced(text, "M 512 255 L 512 259", "M 512 255 L 512 289");
      text = replaced(text, R"( tv:params='{"sound": "letter.mp3"}')", "");
    }
    // A new folder and checker for each letter keep the diagnostics of one module out of the
    // result of the next.
    TemporaryFolder folder;
    Checked checked;
    check(text, id, folder, checked);
    EXPECT_TRUE(checked.checker.passed()) << id << "\n" << listing(checked.checker.diagnostics());
  }
}

// One edit to a sound letter module, with the place and the wording of the diagnostic it must
// cause. An empty replacement deletes the matched text.
struct BrokenGuide {
  const char* name;
  std::string from;
  std::string to;
  /** The fault is reported on the first line holding this text. */
  std::string lineMarker;
  std::string message;
};

void PrintTo(const BrokenGuide& c, std::ostream* os) { *os << c.name; }

class BrokenTracing : public testing::TestWithParam<BrokenGuide> {};

TEST_P(BrokenTracing, IsReportedAtItsLine) {
  const BrokenGuide& c = GetParam();
  const std::string base = readFile(letterModule("Un1Ac3.svg"));
  const std::string text = replaced(base, c.from, c.to);
  // Without this check, a row whose text no longer occurs in the letter would test the unchanged
  // module and fail with a misleading message.
  ASSERT_NE(text, base) << "the case changes nothing";
  // The marker is searched in the edited text, because some rows remove or move whole lines and so
  // shift the numbers of those after them.
  const int line = lineOf(text, c.lineMarker);
  // Stops at a marker that is not found, so that the comparison below is made with a real line
  // number.
  ASSERT_GT(line, 0) << "no line holds " << c.lineMarker;
  TemporaryFolder folder;
  Checked checked;
  check(text, "Un1Ac3", folder, checked);
  EXPECT_TRUE(reports(checked.checker, checked.file.string(), line, c.message)) << "expected " << checked.file.string() << ":" << line << ": ..." << c.message << "...\ngot:\n"
                     << listing(checked.checker.diagnostics());
}

// The guide and the stroke area share the same path data, a vertical line of 420 units from y 150
// to y 570. The stroke colour and the width tell them apart.
const std::string kStemGuide = R"(<path d="M 392 150 L 392 570" fill="none" stroke="#000000")";
// Holds its indentation and its line break, so that a row can move the whole line past the guide's
// use element and leave the markup well formed.
const std::string kStemArea = R"(    <path d="M 392 150 L 392 570" fill="none" stroke="#FFFFFF" stroke-width="67" stroke-linecap="round" stroke-linejoin="round"/>
)";

// Faults in a guide's drawing are expected on the line of the guide, faults in a stroke's makeup
// on the line of its PHSegment12 declaration. The short guide runs from y 150 to y 171, 21 units,
// and samples to 3 points. The first row needs the delimiter x in its raw string, because the text
// itself contains a closing parenthesis followed by a quote, which would end a plain one.
INSTANTIATE_TEST_SUITE_P(
    TracingChecks, BrokenTracing,
    testing::Values(
        BrokenGuide{"GuideWithATransformOfItsOwn", kStemGuide,
                    R"x(<path transform="translate(20 0)" d="M 392 150 L 392 570" fill="none" stroke="#000000")x",
                    "translate(20 0)", "has a transform of its own"},
        BrokenGuide{"GuideThatClosesItsPath", "L 392 570\" fill=\"none\" stroke=\"#000000\"",
                    "L 392 570 Z\" fill=\"none\" stroke=\"#000000\"", "L 392 570 Z", "draws a close-path"},
        BrokenGuide{"GuideWithACubicCurve", "Q 560 150 609 255", "C 560 150 600 200 609 255",
                    "C 560 150 600 200 609 255", "draws a cubic curve or an arc"},
        BrokenGuide{"GuideWithAnArc", "M 392 150 L 392 570", "M 392 150 A 300 300 0 0 0 392 570", "A 300 300",
                    "draws a cubic curve or an arc"},
        BrokenGuide{"GuideOfThreePoints", "M 392 150 L 392 570", "M 392 150 L 392 171", "L 392 171",
                    "samples to 3 points"},
        BrokenGuide{"StrokeWithOneMarker", R"(    <use href="#PHIndicator__Un1Ac3" x="392" y="570"/>
)", "", R"(id="PHSegment12__Un1Ac3")", "holds 1 marker; a stroke needs two"},
        BrokenGuide{"StrokeWithoutItsAreaFirst", kStemArea + "    <use href=\"#PHPath12__Un1Ac3\"/>\n",
                    "    <use href=\"#PHPath12__Un1Ac3\"/>\n" + kStemArea, R"(id="PHSegment12__Un1Ac3")",
                    "holds no stroke area as its first child"},
        BrokenGuide{"StrokeWithoutAGuide", "    <use href=\"#PHPath12__Un1Ac3\"/>\n", "", R"(id="PHSegment12__Un1Ac3")",
                    "holds no guide declaration"}),
    [](const testing::TestParamInfo<BrokenGuide>& info) { return std::string(info.param.name); });

}  // namespace
