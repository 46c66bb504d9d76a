#include "tools/content-builder/ContentChecker.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ContentFixtures.h"
#include "platform/doc/Document.h"
#include "platform/reflect/Json.h"

namespace {

using content_test::lineOf;
using content_test::replaced;
using content_test::TemporaryFolder;
using content_test::writeFile;
using tavrin::content::ContentChecker;

enum class Base { Tap, Colour, Choice, Home };

struct Module {
  const char* folder;
  std::string text;
};

Module baseModule(Base base) {
  switch (base) {
    case Base::Tap: return {"{Unit 5}/Activity 1", content_test::tapModule()};
    case Base::Colour: return {"{Unit 4}/Activity 1", content_test::colourModule()};
    case Base::Choice: return {"{Unit 5}/Activity 5", content_test::choiceModule()};
    case Base::Home: return {"", content_test::homeModule()};
  }
  return {};
}

std::string listing(const std::vector<platform::doc::Diagnostic>& diagnostics) {
  std::string text;
  for (const auto& diagnostic : diagnostics) text += "  " + diagnostic.toString() + "\n";
  return text.empty() ? "  (none)\n" : text;
}

/** True when one diagnostic is at that file and line and its message holds the text. */
bool reports(const ContentChecker& checker, const std::string& file, int line, const std::string& text) {
  for (const auto& diagnostic : checker.diagnostics()) {
    if (diagnostic.file == file && diagnostic.line == line && diagnostic.message.find(text) != std::string::npos)
      return true;
  }
  return false;
}

TEST(ContentChecker, ValidModulesPassTogether) {
  TemporaryFolder tree;
  for (Base base : {Base::Tap, Base::Colour, Base::Choice, Base::Home}) {
    Module module = baseModule(base);
    writeFile(tree.path() / module.folder / "root.svg", module.text);
  }
  writeFile(tree.path() / "{Unit 5}" / "Activity 1" / "art.png", "not a module");

  ContentChecker checker;
  checker.checkTree(tree.path());
  EXPECT_TRUE(checker.passed()) << listing(checker.diagnostics());
}

TEST(ContentChecker, TheBooksContentPasses) {
  ContentChecker checker;
  checker.checkTree(std::filesystem::path(TAVRIN_SOURCE_DIR) / "content");
  EXPECT_TRUE(checker.passed()) << listing(checker.diagnostics());
}

/** One broken module: the base module with every `from` replaced by `to`. */
struct BrokenCase {
  const char* name;
  Base base;
  std::string from;
  std::string to;
  /** The fault is reported on the first line holding this text. */
  std::string lineMarker;
  std::string message;
};

void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class BrokenModule : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenModule, ReportsTheFaultAtItsLine) {
  const BrokenCase& c = GetParam();
  Module module = baseModule(c.base);
  std::string text = replaced(module.text, c.from, c.to);
  ASSERT_NE(text, module.text) << "the case changes nothing";
  int line = lineOf(text, c.lineMarker);
  ASSERT_GT(line, 0) << "no line holds " << c.lineMarker;

  TemporaryFolder tree;
  std::filesystem::path file = tree.path() / module.folder / "root.svg";
  writeFile(file, text);
  ContentChecker checker;
  checker.checkTree(tree.path());

  EXPECT_TRUE(reports(checker, file.string(), line, c.message))
      << "expected " << file.string() << ":" << line << ": ..." << c.message << "...\ngot:\n"
      << listing(checker.diagnostics());
}

const std::string kTapParams =
    R"(tv:params='{"answersSettings": [{"id": 1}, {"id": 2}], "slotsSettings": [{"id": 1}, {"id": 2}]}')";
const std::string kFrameOne = R"(<g tv:frame="1"><use href="#Props__Un5Ac1"/></g>)";
const std::string kTapPlaced = R"(<use href="#PHTapTap__Un5Ac1" x="50" y="50"/>)";
const std::string kSolutionUse = R"(<use href="#PHSolutionButton__Un5Ac1"/>)";
const std::string kPlaceholder = R"(tv:class="gr.vop.zerva.display.components.Placeholder")";

INSTANTIATE_TEST_SUITE_P(
    ContentChecker, BrokenModule,
    testing::Values(
        // Kind names
        BrokenCase{"UnknownFamily", Base::Tap, "PHTapAnswer1__", "PHTapAnsver1__", R"(id="PHTapAnsver1__Un5Ac1")",
                   R"(the declaration kind "PHTapAnsver1__Un5Ac1" belongs to no family ("TapAnsver"))"},
        BrokenCase{"SymbolNumberOfThreeDigits", Base::Tap, "PHTapSlot01__", "PHTapSlot001__", R"(id="PHTapSlot001__Un5Ac1")",
                   "is not named PH<Family><n>__<module id>"},
        BrokenCase{"NameWithoutModuleSeparator", Base::Tap, "PHTapSlot01__Un5Ac1", "PHTapSlot01_Un5Ac1",
                   R"(id="PHTapSlot01_Un5Ac1")", "is not named PH<Family><n>__<module id>"},
        BrokenCase{"ModuleIdOfAnotherActivity", Base::Tap, "PHTapSlot01__Un5Ac1", "PHTapSlot01__Un5Ac2",
                   R"(id="PHTapSlot01__Un5Ac2")", R"(names the module "Un5Ac2" but lies in the module "Un5Ac1")"},
        BrokenCase{"HomeKindWithAnActivitysId", Base::Home, "PHGenericMenu__", "PHGenericMenu__Un1Ac1",
                   R"(id="PHGenericMenu__Un1Ac1")", R"(names the module "Un1Ac1" but lies in the module "")"},
        // The settings triple
        BrokenCase{"ComponentOfAnotherFamily", Base::Tap, R"(tv:component="tavrin.containers.exercises.tap.TapSlot")",
                   R"(tv:component="tavrin.containers.exercises.tap.TapAnswer")", R"(id="PHTapSlot01__Un5Ac1")",
                   R"("PHTapSlot01__Un5Ac1" carries tv:component="tavrin.containers.exercises.tap.TapAnswer", )"
                   R"(its family needs "tavrin.containers.exercises.tap.TapSlot")"},
        BrokenCase{"ComponentMissing", Base::Tap, R"(tv:component="tavrin.containers.exercises.tap.TapSlot")", "",
                   R"(id="PHTapSlot01__Un5Ac1")", R"(carries tv:component="", its family needs)"},
        BrokenCase{"ControllerOff", Base::Tap, R"(tv:component="tavrin.containers.exercises.tap.TapTap" tv:controller="true")",
                   R"(tv:component="tavrin.containers.exercises.tap.TapTap" tv:controller="false")",
                   R"(id="PHTapTap__Un5Ac1")", R"(carries tv:controller="false", its family needs "true")"},
        BrokenCase{"ControllerOnForAChildlessFamily", Base::Tap,
                   R"(tv:component="tavrin.display.components.buttons.SolutionButton")",
                   R"(tv:component="tavrin.display.components.buttons.SolutionButton" tv:controller="true")",
                   R"(id="PHSolutionButton__Un5Ac1")", R"(carries tv:controller="true", its family needs "false")"},
        BrokenCase{"OwnDepthOn", Base::Tap, R"(tv:own-depth="false")", R"(tv:own-depth="true")",
                   R"(id="PHTapSlot01__Un5Ac1")", R"(carries tv:own-depth="true", its family needs "false")"},
        BrokenCase{"FlagThatIsNoBoolean", Base::Tap, R"(tv:own-depth="false")", R"(tv:own-depth="no")",
                   R"(id="PHTapSlot01__Un5Ac1")", R"(carries tv:own-depth="no", which is neither "true" nor "false")"},
        BrokenCase{"DeclarationKindOfNoPlaceholderClass", Base::Tap,
                   std::string(R"(<symbol id="PHTapSlot01__Un5Ac1" )") + kPlaceholder,
                   R"(<symbol id="PHTapSlot01__Un5Ac1")", R"(id="PHTapSlot01__Un5Ac1")",
                   R"(carries tv:class="", not "gr.vop.zerva.display.components.Placeholder")"},
        BrokenCase{"PlacementThatOverridesAFlag", Base::Tap, kTapPlaced,
                   R"(<use href="#PHTapTap__Un5Ac1" x="50" y="50" tv:controller="false"/>)", kTapPlaced.substr(0, 30),
                   R"("PHTapTap__Un5Ac1" carries tv:controller="false", its family needs "true")"},
        // The module's frames
        BrokenCase{"RootOfNoModuleClass", Base::Tap, R"( tv:class="tavrin.swf.SWF")", "", "<svg ",
                   R"(the module root carries tv:class="", not "tavrin.swf.SWF")"},
        BrokenCase{"NoPropsClipOnFrameOne", Base::Tap, kFrameOne, R"(<g tv:frame="1"><use href="#Picture"/></g>)",
                   "<svg ", R"(frame 1 holds no "tavrin.props.SWFProps" clip)"},
        BrokenCase{"DeclarationOnFrameOne", Base::Tap, kFrameOne,
                   R"(<g tv:frame="1"><use href="#Props__Un5Ac1"/><use href="#PHSolutionButton__Un5Ac1"/></g>)",
                   R"(<g tv:frame="1">)", R"(frame 1 holds the declaration "PHSolutionButton__Un5Ac1")"},
        BrokenCase{"DeclarationInsideAClipOnFrameOne", Base::Tap, kFrameOne,
                   R"(<g tv:frame="1"><use href="#Props__Un5Ac1"/><use href="#PageUn5Ac1"/></g>)", R"(<g tv:frame="1">)",
                   R"(frame 1 holds the declaration "PHTapTap__Un5Ac1")"},
        // Solution buttons
        BrokenCase{"ExerciseWithoutSolutionButton", Base::Tap, "    " + kSolutionUse + "\n", "", R"(id="PHTapTap__Un5Ac1")",
                   R"("PHTapTap__Un5Ac1" holds 0 solution-button declarations as direct children; an exercise needs exactly one)"},
        BrokenCase{"ExerciseWithTwoSolutionButtons", Base::Tap, kSolutionUse,
                   kSolutionUse + R"(<use href="#PHSolutionButton__Un5Ac1" x="70"/>)", R"(id="PHTapTap__Un5Ac1")",
                   "holds 2 solution-button declarations as direct children"},
        BrokenCase{"SolutionButtonInsideAGroup", Base::Tap, kSolutionUse, "<g>" + kSolutionUse + "</g>",
                   R"(id="PHTapTap__Un5Ac1")", "holds 0 solution-button declarations as direct children"},
        BrokenCase{"ChoiceExerciseWithoutSolutionButton", Base::Choice, R"(<use href="#PHSolutionButton__Un5Ac5"/>)", "",
                   R"(id="PHMChoiceExercise2__Un5Ac5")", "holds 0 solution-button declarations as direct children"},
        BrokenCase{"ColourExerciseWithoutSolutionButton", Base::Colour, R"(<use href="#PHSolutionButton__Un4Ac1"/>)", "",
                   R"(id="PHColorExerciseWithID2__Un4Ac1")", "holds 0 solution-button declarations as direct children"},
        // Per-child lists
        BrokenCase{"AnswersListShorterThanTheAnswers", Base::Tap, R"("answersSettings": [{"id": 1}, {"id": 2}])",
                   R"("answersSettings": [{"id": 1}])", R"(id="PHTapTap__Un5Ac1")",
                   R"("PHTapTap__Un5Ac1" holds 2 PHTapAnswer declarations as direct children but answersSettings has 1 entry)"},
        BrokenCase{"AnswerBeyondTheList", Base::Tap, R"(<use href="#PHTapAnswer1__Un5Ac1" x="100"/>)",
                   R"(<use href="#PHTapAnswer1__Un5Ac1" x="100"/><use href="#PHTapAnswer1__Un5Ac1" x="190"/>)",
                   R"(id="PHTapTap__Un5Ac1")", "holds 3 PHTapAnswer declarations as direct children but answersSettings has 2 entries"},
        BrokenCase{"SlotsListLongerThanTheSlots", Base::Tap, R"("slotsSettings": [{"id": 1}, {"id": 2}])",
                   R"("slotsSettings": [{"id": 1}, {"id": 2}, {"id": 3}])", R"(id="PHTapTap__Un5Ac1")",
                   "holds 2 PHTapSlot declarations as direct children but slotsSettings has 3 entries"},
        BrokenCase{"ListMissing", Base::Tap, R"(, "slotsSettings": [{"id": 1}, {"id": 2}])", "", R"(id="PHTapTap__Un5Ac1")",
                   "holds 2 PHTapSlot declarations as direct children but its params have no slotsSettings list"},
        BrokenCase{"ListThatIsNoList", Base::Tap, R"("slotsSettings": [{"id": 1}, {"id": 2}])", R"("slotsSettings": 2)",
                   R"(id="PHTapTap__Un5Ac1")", R"(slotsSettings of "PHTapTap__Un5Ac1" is not a list)"},
        BrokenCase{"ListOfAPlacementsOwnParams", Base::Tap, kTapPlaced,
                   R"(<use href="#PHTapTap__Un5Ac1" x="50" y="50" tv:params='{"answersSettings": [1], "slotsSettings": [1, 2]}'/>)",
                   kTapPlaced.substr(0, 30), "holds 2 PHTapAnswer declarations as direct children but answersSettings has 1 entry"},
        BrokenCase{"RegionsListShort", Base::Colour, R"("colorIDs": [4236554, 16704256, 4236554])",
                   R"("colorIDs": [4236554, 16704256])", R"(id="PHColorExerciseWithID2__Un4Ac1")",
                   "holds 3 PHColorableObject declarations as direct children but colorIDs has 2 entries"},
        BrokenCase{"PaletteListLong", Base::Colour, R"("colorsOrder": [4236554, 16704256])",
                   R"("colorsOrder": [4236554, 16704256, 16716288])", R"(id="PHColorPalette2__Un4Ac1")",
                   "holds 2 PHColorButtonWithContent declarations as direct children but colorsOrder has 3 entries"},
        BrokenCase{"SentencesListLong", Base::Choice, R"("settings": [{"correct": [1]}])",
                   R"("settings": [{"correct": [1]}, {"correct": [2]}])", R"(id="PHMChoiceExercise2__Un5Ac5")",
                   "holds 1 PHMChoiceSentence declaration as direct children but settings has 2 entries"},
        // JSON
        BrokenCase{"ParamsThatAreNoJson", Base::Tap, kTapParams, kTapParams.substr(0, kTapParams.size() - 2) + "'",
                   R"(id="PHTapTap__Un5Ac1")", "tv:params is not valid JSON"},
        BrokenCase{"ParamsThatAreNoObject", Base::Tap, kTapParams, "tv:params='[1, 2]'", R"(id="PHTapTap__Un5Ac1")",
                   "tv:params is not a JSON object"},
        BrokenCase{"PlacementParamsThatAreNoJson", Base::Tap, kTapPlaced,
                   R"(<use href="#PHTapTap__Un5Ac1" x="50" y="50" tv:params='{"answersSettings": [1, 2]'/>)",
                   kTapPlaced.substr(0, 30), "tv:params is not valid JSON"},
        BrokenCase{"PropsThatAreNoJson", Base::Tap, "tv:props='{}'", "tv:props='{homeDisabled: true}'",
                   R"(id="Props__Un5Ac1")", "tv:props is not valid JSON"},
        // What the document parser finds
        BrokenCase{"UseOfAMissingKind", Base::Tap, kTapPlaced, R"(<use href="#PHTapTapp__Un5Ac1" x="50" y="50"/>)",
                   kTapPlaced.substr(0, 20), "PHTapTapp__Un5Ac1"}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

TEST(ContentChecker, KindDefinedInTwoModulesIsReportedWhereItComesAgain) {
  TemporaryFolder tree;
  std::string text = content_test::tapModule();
  std::filesystem::path first = tree.path() / "{Unit 5}" / "Activity 1" / "root.svg";
  std::filesystem::path second = tree.path() / "{Unit 5}" / "Activity 2" / "root.svg";
  writeFile(first, text);
  writeFile(second, text);

  ContentChecker checker;
  checker.checkTree(tree.path());
  int line = lineOf(text, R"(id="PHTapTap__Un5Ac1")");
  EXPECT_TRUE(reports(checker, second.string(), line,
                      R"(the kind "PHTapTap__Un5Ac1" is already defined at )" + first.string() + ":" + std::to_string(line)))
      << listing(checker.diagnostics());
  EXPECT_TRUE(reports(checker, second.string(), lineOf(text, R"(id="Props__Un5Ac1")"), R"(the kind "Props__Un5Ac1")"))
      << listing(checker.diagnostics());
  EXPECT_FALSE(reports(checker, first.string(), line, "already defined")) << listing(checker.diagnostics());
}

TEST(ContentChecker, ModuleInAFolderOfNoUnitOrActivityIsReported) {
  TemporaryFolder tree;
  std::filesystem::path file = tree.path() / "Extras" / "root.svg";
  writeFile(file, content_test::homeModule());

  ContentChecker checker;
  checker.checkTree(tree.path());
  EXPECT_TRUE(reports(checker, file.string(), 0, R"(the module lies in the folder "Extras")"))
      << listing(checker.diagnostics());
}

TEST(ContentChecker, MissingContentFolderIsReported) {
  TemporaryFolder tree;
  ContentChecker checker;
  checker.checkTree(tree.path() / "nothing-here");
  EXPECT_FALSE(checker.passed());
}

}  // namespace
