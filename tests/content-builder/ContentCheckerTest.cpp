/*
 * Runs ContentChecker over module trees and asserts which diagnostics come back, with their file,
 * line and text. Most tests start from the text of a sound module, change it by text replacement,
 * write it to a temporary folder beside the other modules it needs, and search the diagnostics for
 * the expected message. Three parameterised suites hold the case tables: faults inside one module,
 * modules in misplaced folders, and strokes that run on from the one before. One further test
 * reads the project's own content folder instead of a temporary one. Each test builds its own
 * checker and calls checkTree before it reads passed() or diagnostics(), so no result carries over
 * between tests.
 */
#include "tools/content-builder/ContentChecker.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ContentFixtures.h"
#include "platform/doc/Document.h"
#include "platform/reflect/Json.h"
#include "tools/content-builder/KindName.h"

namespace {

using content_test::lineOf;
using content_test::listing;
using content_test::reports;
using content_test::replaced;
using content_test::TemporaryFolder;
using content_test::writeFile;
using tavrin::content::ContentChecker;

// Selects one of the six sound modules that baseModule can produce. A case stores this value
// rather than the text, because the test needs it twice: to fetch the text that it changes, and to
// tell writeValidModules which module to leave out. A new value also needs a case in baseModule
// and a place in the list that writeValidModules walks.
enum class Base { Tap, Colour, Choice, Trace, Unit, Home };

// Pairs a module's text with the place where it belongs. The two go together: the ids inside the
// text end in the module id of the folder, as Un5Ac1 does for "{Unit 5}/Activity 1", and the
// checker reports a module whose ids name another folder.
struct Module {
  // Relative to the root of the tree and without the file name, which the callers append as
  // "root.svg". It points to a string literal, so nothing has to own or free it.
  const char* folder;
  // The full content of root.svg, held by value so that a test can derive a changed copy and still
  // compare it with the original.
  std::string text;
};

// Maps a base to its folder and fixture text. The home module has the empty folder: joining a path
// with "" and then "root.svg" gives the root.svg at the top of the tree, so the callers need no
// special case for it.
Module baseModule(Base base) {
  switch (base) {
    case Base::Tap: return {"{Unit 5}/Activity 1", content_test::tapModule()};
    case Base::Colour: return {"{Unit 4}/Activity 1", content_test::colourModule()};
    case Base::Choice: return {"{Unit 5}/Activity 2", content_test::choiceModule()};
    case Base::Trace: return {"{Unit 1}/Activity 1", content_test::traceModule()};
    case Base::Unit: return {"{Unit 7}", content_test::unitModule()};
    case Base::Home: return {"", content_test::homeModule()};
  }
  // Reached only by a value that none of the cases names. The result then has a null folder, which
  // must not be joined to a path, so each value of Base needs its own case above.
  return {};
}

/** Every valid module but that of one base, so that a broken one stands in a tree that is whole. */
void writeValidModules(const std::filesystem::path& tree, std::optional<Base> except = std::nullopt) {
  // The values are listed by hand, since C++ offers no loop over an enum. A value left out here
  // would silently be absent from the tree that the tests take to be whole.
  for (Base base : {Base::Tap, Base::Colour, Base::Choice, Base::Trace, Base::Unit, Base::Home}) {
    Module module = baseModule(base);
    // Comparing a plain value with an empty optional counts as unequal, so the default of nullopt
    // writes all six modules. With Base::Tap as the exception, the other five are written and
    // "{Unit 5}/Activity 1" stays free for the caller's own version.
    if (base != except) writeFile(tree / module.folder / "root.svg", module.text);
  }
}

// The baseline for the broken cases: if the untouched fixtures already gave diagnostics, a fault
// found in a changed one would prove little. It also fixes that a unit need not be complete, as
// this tree has unit 5 with two activities and units 1, 4 and 7 with one module each.
TEST(ContentChecker, ValidModulesPassTogether) {
  TemporaryFolder tree;
  writeValidModules(tree.path());
  // A file beside root.svg that holds no module text. The tree must still pass, so the checker may
  // not try to read such a neighbour as a module or complain that it is there.
  writeFile(tree.path() / "{Unit 5}" / "Activity 1" / "art.png", "not a module");

  ContentChecker checker;
  checker.checkTree(tree.path());
  EXPECT_TRUE(checker.passed()) << listing(checker.diagnostics());
}

// Checks the real content rather than fixtures, so this test can fail after an edit to the content
// folder with no change to any code. The listing printed on failure then names the places to look
// at.
TEST(ContentChecker, TheBooksContentPasses) {
  ContentChecker checker;
  // TAVRIN_SOURCE_DIR has to be defined by the build as a string literal. Starting from it makes
  // the test independent of the directory it is run from.
  checker.checkTree(std::filesystem::path(TAVRIN_SOURCE_DIR) / "content");
  EXPECT_TRUE(checker.passed()) << listing(checker.diagnostics());
}

/** One broken module: the base module with every `from` replaced by `to`. */
struct BrokenCase {
  // Becomes the last part of the test's name through the lambda at the end of the table.
  // GoogleTest therefore requires it to be unique within the table and free of spaces and
  // punctuation.
  const char* name;
  // The module to break. The same value keeps its sound version out of the tree, so that the two
  // never compete for one folder.
  Base base;
  // Has to match the fixture text character for character, spaces and quotes included. If the
  // fixture is reworded and this no longer occurs, the test stops with "the case changes nothing"
  // instead of failing on a missing diagnostic.
  std::string from;
  // May be empty, which deletes the matched text, as in ComponentMissing. It may also contain
  // `from` itself: ExerciseWithTwoSolutionButtons keeps the original button and adds another
  // behind it. Text that places a kind must still name one that exists, unless the missing name is
  // the fault under test.
  std::string to;
  /** The fault is reported on the first line holding this text. */
  std::string lineMarker;
  // A fragment of the diagnostic, not its full wording, so a case quotes just the part that tells
  // its fault from others. Colours are written in decimal in the modules but can appear in
  // hexadecimal here: PaletteColourTwice sets 16704256 twice and expects 0xFEE300, which is the
  // same number.
  std::string message;
};

// GoogleTest finds this overload through the parameter's type, so it has to stay in the same
// namespace as BrokenCase. It shows a case by its name, where the default would print the raw
// bytes of the struct.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

// Adds nothing of its own; it ties the parameter type to the suite name that TEST_P and
// INSTANTIATE_TEST_SUITE_P share.
class BrokenModule : public testing::TestWithParam<BrokenCase> {};

// Breaks one module, places it in a tree whose other modules are sound, and looks for the one
// expected diagnostic. Further diagnostics do not fail the test, since one change can break more
// than one rule; OneFaultGivesOneMessage is the test that counts them.
TEST_P(BrokenModule, ReportsTheFaultAtItsLine) {
  const BrokenCase& c = GetParam();
  Module module = baseModule(c.base);
  // Works in a single pass over the original text. Several cases insert text that contains the
  // search text again, so a replacement that went back over its own output would never finish.
  std::string text = replaced(module.text, c.from, c.to);
  // Guards against a case that has gone stale. Without it, a `from` that no longer matches would
  // leave a sound module, and the failure would look like a fault in the checker. ASSERT rather
  // than EXPECT, because the rest of the test has no meaning then.
  ASSERT_NE(text, module.text) << "the case changes nothing";
  // Counted in the changed text, because that is what the checker reads. Some replacements add
  // lines above the fault: SecondOutermostKind inserts a new symbol, and its marker exists only
  // after the change.
  int line = lineOf(text, c.lineMarker);
  // A line of 0 or less means that the marker was not found. This has to be caught here, because 0
  // is also the line given for faults of a whole file, so the search below could otherwise go
  // after the wrong kind of diagnostic.
  ASSERT_GT(line, 0) << "no line holds " << c.lineMarker;

  TemporaryFolder tree;
  // Leaves out the base being broken. The other modules keep the tree whole; with no home module,
  // for example, the checker would add a fault that has nothing to do with the case.
  writeValidModules(tree.path(), c.base);
  // Built from the same tree.path() that checkTree receives, since the expected file is handed
  // over as text. A different spelling of the same location, such as a resolved link, might not
  // match the path in the diagnostic.
  std::filesystem::path file = tree.path() / module.folder / "root.svg";
  writeFile(file, text);
  ContentChecker checker;
  checker.checkTree(tree.path());

  // File, line and message are asked for together, so the right message on the wrong line still
  // fails. The listing shows what the checker did say, which is usually enough to correct a marker
  // or a changed wording.
  EXPECT_TRUE(reports(checker, file.string(), line, c.message))
      << "expected " << file.string() << ":" << line << ": ..." << c.message << "...\ngot:\n"
      << listing(checker.diagnostics());
}

// The params of the tap exercise exactly as the fixture writes them. ParamsThatAreNoJson cuts the
// last two characters, the closing brace and the quote, and puts the quote back. The attribute
// stays properly closed, so the document still parses and only the JSON inside it is broken.
const std::string kTapParams =
    R"(tv:params='{"answersSettings": [{"id": 1}, {"id": 2}], "slotsSettings": [{"id": 1}, {"id": 2}]}')";
// The whole first frame of the tap module, which holds the props clip. Cases replace it to take
// that clip away, or to add a declaration beside it, directly or inside a clip that contains one.
const std::string kFrameOne = R"(<g tv:frame="1"><use href="#Props__Un5Ac1"/></g>)";
// The placement of the tap exercise on its page. Cases also cut line markers from it by length.
// The first 30 characters run up to the space after the href, so they still match when attributes
// are added behind. The first 20 end after PHTapTap, which also fits the misspelt
// PHTapTapp__Un5Ac1. Changing this text means counting both lengths again.
const std::string kTapPlaced = R"(<use href="#PHTapTap__Un5Ac1" x="50" y="50"/>)";
// The solution button as it stands inside the tap exercise, without position attributes. Cases
// delete it, double it or wrap it in a group; the group shows that only direct children count, as
// the exercise is then said to hold 0 buttons.
const std::string kSolutionUse = R"(<use href="#PHSolutionButton__Un5Ac1"/>)";
// The class that marks a symbol as a declaration. Cases that add a new kind include it, so that
// the checker gets past the class and reaches the rule under test.
const std::string kPlaceholder = R"(tv:class="gr.vop.zerva.display.components.Placeholder")";

// The table of faults, grouped by rule. A rename such as PHTapSlot01__ to PHTapSlot07__ changes
// the definition and its placement alike, so the reference still resolves and only the number is
// wrong. Faults of the whole module, such as a missing page, are expected at the "<svg " line.
// Where a case adds a placement, a coordinate that it brings along, such as x="7", serves as the
// marker. Limits are tested just past the edge: 16777216 is one more than the largest colour,
// 16777215.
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
        BrokenCase{"ChoiceExerciseWithoutSolutionButton", Base::Choice, R"(<use href="#PHSolutionButton__Un5Ac2"/>)", "",
                   R"(id="PHMChoiceExercise2__Un5Ac2")", "holds 0 solution-button declarations as direct children"},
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
        BrokenCase{"SentencesListLong", Base::Choice, R"("settings": [{"correctChoices": [2]}])",
                   R"("settings": [{"correctChoices": [2]}, {"correctChoices": [1]}])", R"(id="PHMChoiceExercise2__Un5Ac2")",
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
        // Symbol numbers
        BrokenCase{"SlotNumberBeyondItsRange", Base::Tap, "PHTapSlot01__", "PHTapSlot07__", R"(id="PHTapSlot07__Un5Ac1")",
                   R"("PHTapSlot07__Un5Ac1" carries the symbol number 07; PHTapSlot kinds are numbered 01-05)"},
        BrokenCase{"SlotNumberOfOneDigit", Base::Tap, "PHTapSlot01__", "PHTapSlot1__", R"(id="PHTapSlot1__Un5Ac1")",
                   "carries the symbol number 1; PHTapSlot kinds are numbered 01-05"},
        BrokenCase{"SolutionButtonNumberBeyondItsRange", Base::Tap, "PHSolutionButton__", "PHSolutionButton3__",
                   R"(id="PHSolutionButton3__Un5Ac1")",
                   "carries the symbol number 3; PHSolutionButton kinds are numbered 2 or carry no number"},
        BrokenCase{"SecondSolutionButtonKindInATapModule", Base::Tap, "PHSolutionButton__", "PHSolutionButton2__",
                   R"(id="PHSolutionButton2__Un5Ac1")",
                   R"("PHSolutionButton2__Un5Ac1" is a second solution-button kind, which only the multiple-choice modules )"
                   "declare"},
        BrokenCase{"AnswerNumberWithALeadingZero", Base::Tap, "PHTapAnswer1__", "PHTapAnswer01__",
                   R"(id="PHTapAnswer01__Un5Ac1")", "PHTapAnswer kinds are numbered 0-5"},
        BrokenCase{"NumberOnAFamilyOfNone", Base::Tap, "PHTapTap__", "PHTapTap1__", R"(id="PHTapTap1__Un5Ac1")",
                   R"("PHTapTap1__Un5Ac1" carries the symbol number 1; PHTapTap kinds carry no number)"},
        BrokenCase{"NumberMissing", Base::Choice, "PHMChoiceSentence1__", "PHMChoiceSentence__",
                   R"(id="PHMChoiceSentence__Un5Ac2")",
                   R"("PHMChoiceSentence__Un5Ac2" carries no symbol number; PHMChoiceSentence kinds are numbered 1)"},
        // Where a declaration stands
        BrokenCase{"SlotInsideAPlainGroup", Base::Tap, R"(<use href="#PHTapSlot01__Un5Ac1" x="10" y="200"/>)",
                   R"(<g><use href="#PHTapSlot01__Un5Ac1" x="10" y="200"/></g>)", R"(x="10" y="200")",
                   R"("PHTapSlot01__Un5Ac1" stands inside a group of "PHTapTap__Un5Ac1"; a PHTapSlot declaration )"
                   "must stand directly inside a PHTapTap declaration, which finds its parts among its direct children only"},
        BrokenCase{"SlotInsideADrawnClip", Base::Tap, R"(<symbol id="Picture">)",
                   R"(<symbol id="Picture"><use href="#PHTapSlot01__Un5Ac1"/>)", R"(<symbol id="Picture">)",
                   R"("PHTapSlot01__Un5Ac1" stands directly inside the clip "Picture"; a PHTapSlot declaration must stand )"
                   "directly inside a PHTapTap declaration"},
        BrokenCase{"FigureDirectlyOnThePage", Base::Trace, R"(<use href="#PHTraceController1__Un1Ac1"/>)",
                   R"(<use href="#PHTraceController1__Un1Ac1"/><use href="#PHTraceable1__Un1Ac1" x="7"/>)", R"(x="7")",
                   R"("PHTraceable1__Un1Ac1" stands directly on a page; a PHTraceable declaration must stand directly )"
                   "inside a PHTraceController declaration"},
        BrokenCase{"GuideInTheFigureInsteadOfItsStroke", Base::Trace, R"(<use href="#PHSegment12__Un1Ac1"/>)",
                   R"(<use href="#PHSegment12__Un1Ac1"/><use href="#PHPath12__Un1Ac1" x="7"/>)", R"(x="7")",
                   R"("PHPath12__Un1Ac1" stands directly inside "PHTraceable1__Un1Ac1"; a PHPath declaration must )"
                   "stand directly inside a PHSegment declaration"},
        BrokenCase{"PaletteDirectlyOnThePage", Base::Colour, R"(<use href="#PHColorExerciseWithID2__Un4Ac1"/>)",
                   R"(<use href="#PHColorExerciseWithID2__Un4Ac1"/><use href="#PHColorPalette2__Un4Ac1" x="7"/>)",
                   R"(x="7")", "a PHColorPalette declaration must stand directly inside a PHColorExerciseWithID declaration"},
        BrokenCase{"SolutionButtonInsideTheSentence", Base::Choice, R"(<use href="#PHMChoice4__Un5Ac2" x="100"/>)",
                   R"(<use href="#PHMChoice4__Un5Ac2" x="100"/><use href="#PHSolutionButton__Un5Ac2" x="7"/>)", R"(x="7")",
                   "a PHSolutionButton declaration must stand directly inside a PHColorExerciseWithID, PHTapTap or "
                   "PHMChoiceExercise declaration"},
        BrokenCase{"ExerciseInsideAGroupOnThePage", Base::Tap, kTapPlaced, "<g>" + kTapPlaced + "</g>", kTapPlaced,
                   R"("PHTapTap__Un5Ac1" stands inside a group on a page; a PHTapTap declaration must stand directly on a page)"},
        BrokenCase{"PlaceholderThatPlacesNoKind", Base::Tap, kSolutionUse,
                   kSolutionUse + R"(<use href="#Picture" x="7" )" + kPlaceholder + "/>", R"(x="7")",
                   "places no declaration kind"},
        // Pages
        BrokenCase{"TwoExercisesOnOnePage", Base::Tap, kTapPlaced, kTapPlaced + R"(<use href="#PHTapTap__Un5Ac1" x="500"/>)",
                   R"(x="500")",
                   R"(page 1 (frame 2) holds a second declaration that stands directly on a page, "PHTapTap__Un5Ac1", )"
                   R"(besides "PHTapTap__Un5Ac1" at line )"},
        BrokenCase{"PageWithoutItsExercise", Base::Tap, kTapPlaced, R"(<use href="#Picture"/>)", "<svg ",
                   "page 1 (frame 2) holds no PHTapTap or PHMChoiceExercise declaration; each page holds one"},
        BrokenCase{"EmptyPageBetweenTwo", Base::Choice, R"(<g tv:frame="2">)", R"(<g tv:frame="3">)", "<svg ",
                   "page 1 (frame 2) holds no PHTapTap or PHMChoiceExercise declaration"},
        BrokenCase{"ModuleWithoutAPage", Base::Tap, R"(<g tv:frame="2"><use href="#PageUn5Ac1"/></g>)", "", "<svg ",
                   "the module has no page"},
        BrokenCase{"SecondOutermostKind", Base::Tap, R"(  <symbol id="PageUn5Ac1")",
                   R"(  <symbol id="PHMChoiceExercise2__Un5Ac1" )" + kPlaceholder +
                       R"( tv:component="tavrin.containers.exercises.multiplechoice.MChoiceExercise" tv:controller="true"/>
  <symbol id="PageUn5Ac1")",
                   R"(id="PHMChoiceExercise2__Un5Ac1")",
                   R"("PHMChoiceExercise2__Un5Ac1" is a second kind whose declarations stand directly on a page, besides )"
                   R"("PHTapTap__Un5Ac1"; a module declares exactly one)"},
        // Families by unit
        BrokenCase{"TapKindInTheColouringUnit", Base::Colour, R"(  <symbol id="PageUn4Ac1")",
                   R"(  <symbol id="PHTapAnswer1__Un4Ac1" )" + kPlaceholder +
                       R"( tv:component="tavrin.containers.exercises.tap.TapAnswer" tv:controller="true"/>
  <symbol id="PageUn4Ac1")",
                   R"(id="PHTapAnswer1__Un4Ac1")",
                   R"("PHTapAnswer1__Un4Ac1" is a PHTapAnswer kind, which units 5 to 9 declare, not unit 4)"},
        BrokenCase{"MenuInAnActivity", Base::Tap, R"(  <symbol id="PageUn5Ac1")",
                   R"(  <symbol id="PHGenericMenu__Un5Ac1" )" + kPlaceholder +
                       R"( tv:component="tavrin.containers.menus.GenericMenu" tv:controller="true"/>
  <symbol id="PageUn5Ac1")",
                   R"(id="PHGenericMenu__Un5Ac1")",
                   "is a PHGenericMenu kind, which only the home module declares, not unit 5"},
        BrokenCase{"ExerciseInTheHomeModule", Base::Home, R"(  <symbol id="Page")",
                   R"(  <symbol id="PHSolutionButton__" )" + kPlaceholder +
                       R"( tv:component="tavrin.display.components.buttons.SolutionButton"/>
  <symbol id="Page")",
                   R"(id="PHSolutionButton__")",
                   "is a PHSolutionButton kind, which units 4 to 9 declare; the home module declares the unit menu only"},
        // Params keys
        BrokenCase{"ParamsKeyTheFamilyLacks", Base::Tap, R"({"answersSettings")", R"({"highlightWrong": true, "answersSettings")",
                   R"(id="PHTapTap__Un5Ac1")",
                   R"("PHTapTap__Un5Ac1" gives the params key "highlightWrong"; PHTapTap declarations take only )"
                   "answersSettings and slotsSettings"},
        BrokenCase{"ParamsOnTheSolutionButton", Base::Tap,
                   R"(tv:component="tavrin.display.components.buttons.SolutionButton")",
                   R"(tv:component="tavrin.display.components.buttons.SolutionButton" tv:params='{"isMute": true}')",
                   R"(id="PHSolutionButton__Un5Ac1")",
                   R"(gives the params key "isMute"; PHSolutionButton declarations take no params)"},
        BrokenCase{"SolidColourThatIsNoFlag", Base::Colour,
                   R"(tv:component="tavrin.containers.exercises.color.ColorableObjectWithID" tv:controller="true")",
                   R"(tv:component="tavrin.containers.exercises.color.ColorableObjectWithID" tv:controller="true" )"
                   R"(tv:params='{"colorIsSolid": "yes"}')",
                   R"(id="PHColorableObject__Un4Ac1")",
                   R"(colorIsSolid of "PHColorableObject__Un4Ac1" is "yes", not true or false)"},
        BrokenCase{"StrokeSettingsThatAreNoRecord", Base::Trace, R"({"settings": {"thickness": 65, "color": 15688548, "isConsecutive": false}})",
                   R"({"settings": [65]})", R"(id="PHSegment12__Un1Ac1")",
                   R"(settings of "PHSegment12__Un1Ac1" is [65], not a record)"},
        BrokenCase{"LocaleGiven", Base::Tap, R"(tv:component="tavrin.display.components.buttons.SolutionButton")",
                   R"(tv:component="tavrin.display.components.buttons.SolutionButton" tv:locale="el")",
                   R"(id="PHSolutionButton__Un5Ac1")", R"("PHSolutionButton__Un5Ac1" carries tv:locale="el"; )"},
        // List entries
        BrokenCase{"ColourWrittenAsText", Base::Colour, R"("colorIDs": [4236554, 16704256, 4236554])",
                   R"("colorIDs": [4236554, "0xFEE300", 4236554])", R"(id="PHColorExerciseWithID2__Un4Ac1")",
                   R"(colorIDs entry 2 of "PHColorExerciseWithID2__Un4Ac1" is "0xFEE300", not a colour; a colour is a )"
                   "number from 1 to 16777215"},
        BrokenCase{"ColourZero", Base::Colour, R"("colorsOrder": [4236554, 16704256])", R"("colorsOrder": [0, 16704256])",
                   R"(id="PHColorPalette2__Un4Ac1")", R"(colorsOrder entry 1 of "PHColorPalette2__Un4Ac1" is 0, not a colour)"},
        BrokenCase{"ColourBeyondTwentyFourBits", Base::Colour, R"("colorsOrder": [4236554, 16704256])",
                   R"("colorsOrder": [4236554, 16777216])", R"(id="PHColorPalette2__Un4Ac1")",
                   "colorsOrder entry 2 of \"PHColorPalette2__Un4Ac1\" is 16777216, not a colour"},
        BrokenCase{"TargetThatNoPotOffers", Base::Colour, R"("colorIDs": [4236554, 16704256, 4236554])",
                   R"("colorIDs": [4236554, 16704256, 255])", R"(id="PHColorExerciseWithID2__Un4Ac1")",
                   R"(colorIDs entry 3 of "PHColorExerciseWithID2__Un4Ac1", 0x0000FF, is no colour of its palette )"
                   R"("PHColorPalette2__Un4Ac1")"},
        BrokenCase{"PaletteColourTwice", Base::Colour, R"("colorsOrder": [4236554, 16704256])",
                   R"("colorsOrder": [16704256, 16704256])", R"(id="PHColorPalette2__Un4Ac1")",
                   R"(colorsOrder entry 2 of "PHColorPalette2__Un4Ac1", 0xFEE300, is entry 1 too)"},
        BrokenCase{"SlotIdZero", Base::Tap, R"("slotsSettings": [{"id": 1}, {"id": 2}])",
                   R"("slotsSettings": [{"id": 0}, {"id": 2}])", R"(id="PHTapTap__Un5Ac1")",
                   R"(slotsSettings entry 1 of "PHTapTap__Un5Ac1" has the id 0; a slot's id is a whole number from 1)"},
        BrokenCase{"SlotEntryThatIsNoRecord", Base::Tap, R"("slotsSettings": [{"id": 1}, {"id": 2}])",
                   R"("slotsSettings": [{"id": 1}, 2])", R"(id="PHTapTap__Un5Ac1")",
                   R"(slotsSettings entry 2 of "PHTapTap__Un5Ac1" is 2, not a record)"},
        BrokenCase{"SlotEntryWithASound", Base::Tap, R"("slotsSettings": [{"id": 1}, {"id": 2}])",
                   R"("slotsSettings": [{"id": 1}, {"id": 2, "sound": "bell.mp3"}])", R"(id="PHTapTap__Un5Ac1")",
                   R"(slotsSettings entry 2 of "PHTapTap__Un5Ac1" has the key "sound"; a slot's entry takes its id only)"},
        BrokenCase{"AnswerIdWrittenAsText", Base::Tap, R"("answersSettings": [{"id": 1}, {"id": 2}])",
                   R"("answersSettings": [{"id": "1"}, {"id": 2}])", R"(id="PHTapTap__Un5Ac1")",
                   R"(answersSettings entry 1 of "PHTapTap__Un5Ac1" has the id "1"; an answer's id is a whole number from 1)"},
        BrokenCase{"AnswerWithoutId", Base::Tap, R"("answersSettings": [{"id": 1}, {"id": 2}])",
                   R"("answersSettings": [{"id": 1}, {"hasMultiClones": false}])", R"(id="PHTapTap__Un5Ac1")",
                   R"(answersSettings entry 2 of "PHTapTap__Un5Ac1" gives no id)"},
        BrokenCase{"AnswerFlagThatIsNoBoolean", Base::Tap, R"("answersSettings": [{"id": 1}, {"id": 2}])",
                   R"("answersSettings": [{"id": 1, "hasMultiClones": "no"}, {"id": 2}])", R"(id="PHTapTap__Un5Ac1")",
                   R"(answersSettings entry 1 of "PHTapTap__Un5Ac1" has hasMultiClones "no", which is neither true nor false)"},
        BrokenCase{"SentenceEntryWithoutCorrectChoices", Base::Choice, R"({"correctChoices": [2]})", "{}",
                   R"(id="PHMChoiceExercise2__Un5Ac2")",
                   R"(settings entry 1 of "PHMChoiceExercise2__Un5Ac2" gives no correctChoices)"},
        BrokenCase{"CorrectChoiceBeyondTheChoices", Base::Choice, R"({"correctChoices": [2]})", R"({"correctChoices": [1, 3]})",
                   R"(id="PHMChoiceExercise2__Un5Ac2")",
                   R"(has correctChoices [1,3]; the sentence's choices count from 1 to 2 in child order)"},
        // The unit menu and the props
        BrokenCase{"MenuWithoutButtonPaths", Base::Home, R"(tv:params='{"buttonPaths": "HOME_MENU_PATHS"}')", "",
                   R"(<use href="#PHGenericMenu__"/>)", R"("PHGenericMenu__" needs the params {"buttonPaths": "HOME_MENU_PATHS"})"},
        BrokenCase{"MenuWithPathsOfAnotherKey", Base::Home, R"("HOME_MENU_PATHS")", R"("UNIT_PATHS")",
                   R"(id="PHGenericMenu__")", R"(needs the params {"buttonPaths": "HOME_MENU_PATHS"})"},
        BrokenCase{"MenuWithEightButtons", Base::Home, R"(<use href="#Picture" x="300" y="300"/>)", "",
                   R"(id="PHGenericMenu__")",
                   R"("PHGenericMenu__" holds 8 buttons (clips among its direct children); the unit menu holds one per unit, 9)"},
        BrokenCase{"HomePropsInAnotherOrder", Base::Home, R"("homeDisabled": true, "backDisabled": true)",
                   R"("backDisabled": true, "homeDisabled": true)", R"(id="Props__")",
                   "the home module's props set homeDisabled, backDisabled and refreshDisabled to true, in this order"},
        BrokenCase{"HomePropsThatLeaveRefreshOn", Base::Home, R"("refreshDisabled": true)", R"("refreshDisabled": false)",
                   R"(id="Props__")", "the home module's props set homeDisabled, backDisabled and refreshDisabled to true"},
        BrokenCase{"ActivityPropsThatSetAKey", Base::Tap, "tv:props='{}'", R"(tv:props='{"backDisabled": true}')",
                   R"(id="Props__Un5Ac1")",
                   R"(the props of an activity module set nothing, so that it offers home, back and refresh; )"
                   R"("Props__Un5Ac1" sets {"backDisabled":true})"},
        // Images
        BrokenCase{"ImageOutsideTheModulesFolder", Base::Tap, R"(<symbol id="Picture">)",
                   R"(<symbol id="Picture"><image href="../../shared/leaf.png" width="40" height="40"/>)",
                   R"(<symbol id="Picture">)",
                   R"(the image "../../shared/leaf.png" lies outside the module's folder)"},
        BrokenCase{"ImageAtAnAbsolutePath", Base::Tap, R"(<symbol id="Picture">)",
                   R"(<symbol id="Picture"><image href="/usr/share/leaf.png" width="40" height="40"/>)",
                   R"(<symbol id="Picture">)", R"(the image "/usr/share/leaf.png" lies outside the module's folder)"},
        BrokenCase{"ImageThatIsMissing", Base::Tap, R"(<symbol id="Picture">)",
                   R"(<symbol id="Picture"><g><image href="images/leaf.png" width="40" height="40"/></g>)",
                   R"(<symbol id="Picture">)", R"(the image "images/leaf.png" is not in the module's folder)"},
        // A unit folder's own module
        BrokenCase{"LessonMenuShortOfTheUnitsActivities", Base::Unit,
                   R"(<use href="#PHLessonNaviButton__Un7" x="20" y="200"/>)", "", R"(id="PHLessonMenu__Un7")",
                   R"("PHLessonMenu__Un7" holds 4 PHLessonNaviButton declarations as direct children; button k leads to )"
                   R"("Activity k", and unit 7 has 5 activities, one button each)"},
        BrokenCase{"TapExerciseInAUnitFolder", Base::Unit, R"(<use href="#PHLessonMenu__Un7" x="112" y="124"/>)",
                   R"(<use href="#PHTapTap__Un7"/>)
  </symbol>
  <symbol id="PHTapTap__Un7" tv:class="gr.vop.zerva.display.components.Placeholder"
          tv:component="tavrin.containers.exercises.tap.TapTap" tv:controller="true">)",
                   R"(id="PHTapTap__Un7")",
                   R"("PHTapTap__Un7" is a PHTapTap kind, which activities declare; the module of a unit folder declares )"
                   "its lesson menu only"},
        BrokenCase{"LessonMenuInAnActivity", Base::Tap, R"(<symbol id="Picture">)",
                   R"(<symbol id="PHLessonNaviButton__Un5Ac1" tv:class="gr.vop.zerva.display.components.Placeholder"
          tv:component="tavrin.containers.menus.lesson.LessonNaviButton" tv:own-depth="true"/>
  <symbol id="Picture">)",
                   R"(id="PHLessonNaviButton__Un5Ac1")",
                   R"("PHLessonNaviButton__Un5Ac1" is a PHLessonNaviButton kind, which the module of a unit folder )"
                   "declares, not an activity"},
        BrokenCase{"UnitModuleSettingProps", Base::Unit, R"(tv:props='{}')", R"(tv:props='{"backDisabled": true}')",
                   R"(id="Props__Un7")", "the props of a unit's module set nothing"},
        // A traced letter
        BrokenCase{"StartMarkerAwayFromItsGuide", Base::Trace, R"(<use href="#PHIndicator__Un1Ac1"/>)",
                   R"(<use href="#PHIndicator__Un1Ac1" x="40"/>)", R"(id="PHSegment12__Un1Ac1")",
                   R"(the start marker of "PHSegment12__Un1Ac1" stands at (40, 0), 40 from its guide's first point )"
                   "(0, 0), outside its touch radius of 40"},
        // What the document parser finds
        BrokenCase{"UseOfAMissingKind", Base::Tap, kTapPlaced, R"(<use href="#PHTapTapp__Un5Ac1" x="50" y="50"/>)",
                   kTapPlaced.substr(0, 20), "PHTapTapp__Un5Ac1"}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

// A kind's name has to be unique across the whole tree, not just within its module. Writing the
// same text to two activities makes each of its kinds collide. Ids of Un5Ac1 are also out of place
// in Activity 2, so the test looks for particular messages and does not count them.
TEST(ContentChecker, KindDefinedInTwoModulesIsReportedWhereItComesAgain) {
  TemporaryFolder tree;
  std::string text = content_test::tapModule();
  std::filesystem::path first = tree.path() / "{Unit 5}" / "Activity 1" / "root.svg";
  // Activity 2 has to be the one reported, so this test also fixes that the checker visits
  // Activity 1 before it.
  std::filesystem::path second = tree.path() / "{Unit 5}" / "Activity 2" / "root.svg";
  writeFile(first, text);
  writeFile(second, text);

  ContentChecker checker;
  checker.checkTree(tree.path());
  // One number serves both files because their text is identical: it is the expected line of the
  // report in the second file and the line that the message quotes from the first.
  int line = lineOf(text, R"(id="PHTapTap__Un5Ac1")");
  EXPECT_TRUE(reports(checker, second.string(), line,
                      R"(the kind "PHTapTap__Un5Ac1" is already defined at )" + first.string() + ":" + std::to_string(line)))
      << listing(checker.diagnostics());
  // Symbols that are not declarations fall under the rule as well; the props clip stands for them
  // here.
  EXPECT_TRUE(reports(checker, second.string(), lineOf(text, R"(id="Props__Un5Ac1")"), R"(the kind "Props__Un5Ac1")"))
      << listing(checker.diagnostics());
  // The first definition counts as the rightful one, so the collision must be reported once, at
  // the later place, and not at both.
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

/** Writes the home module and a tap module into each folder, with the module id its folder gives. */
void writeTapTree(const std::filesystem::path& tree, const std::vector<std::string>& folders) {
  // Always written, so that a case does not also meet the complaint about content without a home
  // module. The cases list only the folders of their tap modules.
  writeFile(tree / "root.svg", content_test::homeModule());
  for (const std::string& folder : folders) {
    // Gives each module its own kind names. Without this, a second tap module would be reported
    // for kinds that the first has already defined. A folder that yields no module id keeps the
    // fixture's Un5Ac1, which is good enough for cases where the folder itself is the fault.
    auto id = tavrin::content::KindName::moduleIdOf(folder);
    writeFile(tree / folder / "root.svg", replaced(content_test::tapModule(), "Un5Ac1", id.value_or("Un5Ac1")));
  }
}

// One folder layout and the single module in it that should draw a complaint. The module texts
// come from writeTapTree, so a case describes nothing but folders.
struct TreeCase {
  // Forms the end of the test's name, under the same limits as in BrokenCase: unique in its table,
  // letters and digits only.
  const char* name;
  // Paths relative to the tree, with forward slashes. Sound neighbours are listed too where the
  // fault depends on them, as a gap in the numbering can only be seen beside the other activities.
  std::vector<std::string> folders;
  /** The module file that the fault is reported on, at line 0. */
  std::string faultyFolder;
  // The part of the diagnostic that states the reason. Some cases quote the folder too, to make
  // sure that the message names it in full.
  std::string message;
};

// Prints the case's name in place of the struct's bytes, as for BrokenCase.
void PrintTo(const TreeCase& c, std::ostream* os) { *os << c.name; }

class ContentTree : public testing::TestWithParam<TreeCase> {};

TEST_P(ContentTree, ReportsAMisplacedModuleAtItsFile) {
  const TreeCase& c = GetParam();
  TemporaryFolder tree;
  writeTapTree(tree.path(), c.folders);
  ContentChecker checker;
  checker.checkTree(tree.path());

  // faultyFolder has to repeat one of the case's folders exactly; otherwise the test would wait
  // for a report on a file that was never written.
  std::string file = (tree.path() / c.faultyFolder / "root.svg").string();
  EXPECT_TRUE(reports(checker, file, 0, c.message))
      << "expected " << file << ":0: ..." << c.message << "...\ngot:\n" << listing(checker.diagnostics());
}

// The table of layouts. With activities 1, 2 and 4, the gap is reported on Activity 4, the first
// module after it, and the message names the missing Activity 3. ActivityBeyondItsUnit writes
// activities 1 to 6 of unit 7, so that the numbering has no gap and the sixth can be wrong only
// for exceeding the unit's five.
INSTANTIATE_TEST_SUITE_P(
    ContentChecker, ContentTree,
    testing::Values(
        TreeCase{"ActivitiesWithAGap", {"{Unit 5}/Activity 1", "{Unit 5}/Activity 2", "{Unit 5}/Activity 4"},
                 "{Unit 5}/Activity 4",
                 R"(there is no "Activity 3/root.svg" in "{Unit 5}" before it; a unit's activities are numbered from 1 )"
                 "without a gap"},
        TreeCase{"UnitWithoutItsFirstActivity", {"{Unit 6}/Activity 2"}, "{Unit 6}/Activity 2",
                 R"(there is no "Activity 1/root.svg" in "{Unit 6}" before it)"},
        TreeCase{"ActivityInsideAnActivity", {"{Unit 5}/Activity 1", "{Unit 5}/Activity 1/Activity 2"},
                 "{Unit 5}/Activity 1/Activity 2",
                 R"(the module lies in the folder "{Unit 5}/Activity 1/Activity 2": activity folders hold no further modules)"},
        TreeCase{"ActivityOutsideAUnitFolder", {"Activity 1"}, "Activity 1",
                 R"(the module lies in the folder "Activity 1": an activity folder lies inside its unit's folder "{Unit u}")"},
        TreeCase{"ActivityInsideAPlainFolder", {"Extras/Activity 1"}, "Extras/Activity 1",
                 R"(the module lies in the folder "Extras/Activity 1": it is neither the content folder, nor a unit )"
                 R"(folder "{Unit u}", nor "{Unit u}/Activity a" inside it)"},
        TreeCase{"ModuleOfTheFolderOfNoUnit", {"{Unit 10}"}, "{Unit 10}", "the book has units 1 to 9"},
        TreeCase{"UnitBeyondTheBook", {"{Unit 10}/Activity 1"}, "{Unit 10}/Activity 1", "the book has units 1 to 9"},
        TreeCase{"ActivityBeyondItsUnit",
                 {"{Unit 7}/Activity 1", "{Unit 7}/Activity 2", "{Unit 7}/Activity 3", "{Unit 7}/Activity 4",
                  "{Unit 7}/Activity 5", "{Unit 7}/Activity 6"},
                 "{Unit 7}/Activity 6", "unit 7 has activities 1 to 5"},
        TreeCase{"ActivityNumberWithALeadingZero", {"{Unit 5}/Activity 01"}, "{Unit 5}/Activity 01",
                 "(numbers without leading zeros)"}),
    [](const testing::TestParamInfo<TreeCase>& info) { return std::string(info.param.name); });

// The counterpart to ActivitiesWithAGap: three activities in a row must pass. It also shows that
// the trees made by writeTapTree are sound in themselves, so the faults in the table come from the
// folders.
TEST(ContentChecker, ActivitiesNumberedFromOneWithoutAGapPass) {
  TemporaryFolder tree;
  writeTapTree(tree.path(), {"{Unit 5}/Activity 1", "{Unit 5}/Activity 2", "{Unit 5}/Activity 3"});
  ContentChecker checker;
  checker.checkTree(tree.path());
  EXPECT_TRUE(checker.passed()) << listing(checker.diagnostics());
}

TEST(ContentChecker, ContentWithoutAHomeModuleIsReported) {
  TemporaryFolder tree;
  writeFile(tree.path() / "{Unit 5}" / "Activity 1" / "root.svg", content_test::tapModule());
  ContentChecker checker;
  checker.checkTree(tree.path());
  EXPECT_TRUE(reports(checker, (tree.path() / "root.svg").string(), 0, "the content folder holds no home module"))
      << listing(checker.diagnostics());
}

// The counterpart to ImageThatIsMissing, with the same href but the file in place. It shows that
// the path is resolved against the folder of the module and not against the tree or the working
// directory.
TEST(ContentChecker, ImageInTheModulesFolderPasses) {
  TemporaryFolder tree;
  writeFile(tree.path() / "root.svg", content_test::homeModule());
  std::filesystem::path folder = tree.path() / "{Unit 5}" / "Activity 1";
  writeFile(folder / "root.svg", replaced(content_test::tapModule(), R"(<symbol id="Picture">)",
                                          R"(<symbol id="Picture"><image href="images/leaf.png" width="40" height="40"/>)"));
  // Plain text under a .png name is enough for the tree to pass, so the check is about the file
  // being there and not about its content.
  writeFile(folder / "images" / "leaf.png", "a picture's stand-in");
  ContentChecker checker;
  checker.checkTree(tree.path());
  EXPECT_TRUE(checker.passed()) << listing(checker.diagnostics());
}

// Guards against one mistake being reported again by later rules or for each placement. Since all
// diagnostics are counted, the tree holds just the home module and the broken one.
TEST(ContentChecker, OneFaultGivesOneMessage) {
  TemporaryFolder tree;
  // Renames the definition and the placement together. If only one of them changed, the placement
  // would point to a missing kind and a second fault would join the first.
  std::string text = replaced(content_test::tapModule(), "PHTapSlot01__", "PHTapSlot07__");
  std::filesystem::path file = tree.path() / "{Unit 5}" / "Activity 1" / "root.svg";
  writeFile(tree.path() / "root.svg", content_test::homeModule());
  writeFile(file, text);
  ContentChecker checker;
  checker.checkTree(tree.path());
  // The size is asserted before the content, so that a surplus message stops the test and the
  // listing shows which one it was.
  ASSERT_EQ(checker.diagnostics().size(), 1u) << listing(checker.diagnostics());
  EXPECT_TRUE(reports(checker, file.string(), lineOf(text, R"(id="PHTapSlot07__Un5Ac1")"), "PHTapSlot kinds are numbered"));
}

// A mistyped folder must not count as content without faults. Only the failure is fixed here; the
// file, line and wording of the report are left open.
TEST(ContentChecker, MissingContentFolderIsReported) {
  TemporaryFolder tree;
  ContentChecker checker;
  checker.checkTree(tree.path() / "nothing-here");
  EXPECT_FALSE(checker.passed());
}

/** The tracing module with a second stroke of symbol 13 after the first, consecutive or not, whose
 *  guide starts that far below where the first one ends. */
std::string twoStrokeTrace(bool consecutive, int gap) {
  // Starts with a space so that it can follow another attribute directly. With a gap of 6 it reads
  // y="6", the same height at which the new stroke's guide begins.
  const std::string at = R"( y=")" + std::to_string(gap) + R"(")";
  // Coordinates here are the stroke's own: the guide runs from (0, gap) to (200, 200), and the two
  // attribute strings repeat these end points. The text ends with the opening of the PHTraceable1
  // symbol because the next replacement searches for that opening and has to put it back behind
  // the new kinds.
  std::string second = content_test::traceStrokeKinds("13", "M0 " + std::to_string(gap) + " L200 200",
                                                      R"(<rect x="-35" y="-10" width="270" height="220"/>)", at,
                                                      R"( x="200" y="200")", consecutive) +
                       R"(  <symbol id="PHTraceable1__Un1Ac1")";
  // Inserts the kinds of the second stroke before the figure that will place them. At this point
  // they are defined but not used; the figure gets its second stroke in the last step.
  std::string text = replaced(content_test::traceModule(), R"(  <symbol id="PHTraceable1__Un1Ac1")", second);
  // Places the new stroke behind the first, since child order decides which stroke comes before
  // it. The shift of y="200" brings it to where the first one ends, (0, 200), so the guide starts
  // at (0, 200 + gap). A gap of 6 gives (0, 206), which is 6 from that end.
  return replaced(text, R"(<use href="#PHSegment12__Un1Ac1"/>)",
                  R"(<use href="#PHSegment12__Un1Ac1"/><use href="#PHSegment13__Un1Ac1" y="200"/>)");
}

// One distance between two strokes and the verdict expected for it.
struct RunOnCase {
  const char* name;
  // Tells whether the finger stays down between the strokes. Only then does the distance matter.
  bool consecutive;
  // The distance in the units of the drawing, straight down, so it equals the distance between the
  // two points without further calculation.
  int gap;
  // The expected message contains the fixed numbers (0, 206) and 6, so a true value fits a gap of
  // 6 only. A reported case with another gap would need the message to be built from it.
  bool reported;
};

// Lets a failure show the case's name, as with the other two parameter types.
void PrintTo(const RunOnCase& c, std::ostream* os) { *os << c.name; }

class ConsecutiveStroke : public testing::TestWithParam<RunOnCase> {};

// Covers both sides of the rule: a stroke that starts too far away is reported at its own
// definition, while one within reach, or one that does not run on, leaves the whole tree without a
// diagnostic.
TEST_P(ConsecutiveStroke, StartsWhereTheStrokeBeforeItEnds) {
  const RunOnCase& c = GetParam();
  TemporaryFolder tree;
  // The tracing module is left out because the version with two strokes takes its folder. The rest
  // has to be sound, since the passing cases require that no diagnostic at all is given.
  writeValidModules(tree.path(), Base::Trace);
  std::string text = twoStrokeTrace(c.consecutive, c.gap);
  std::filesystem::path file = tree.path() / "{Unit 1}" / "Activity 1" / "root.svg";
  writeFile(file, text);
  ContentChecker checker;
  checker.checkTree(tree.path());
  if (c.reported) {
    EXPECT_TRUE(reports(checker, file.string(), lineOf(text, R"(id="PHSegment13__Un1Ac1")"),
                        R"("PHSegment13__Un1Ac1" runs on from "PHSegment12__Un1Ac1" but starts at (0, 206), 6 from )"
                        "where that stroke ends (0, 200); a consecutive stroke starts under the finger, within 5 of it"))
        << listing(checker.diagnostics());
  } else {
    // Stricter than the other branch: it asks for no faults whatever, so a wrongly placed marker
    // or touch area in the second stroke would fail the case too.
    EXPECT_TRUE(checker.passed()) << listing(checker.diagnostics());
  }
}

// The gaps of 5 and 6 fix the limit: exactly 5 is still accepted, 6 is not. The last case has a
// gap of 100 but is not consecutive, which shows that the limit does not apply once the finger has
// been lifted.
INSTANTIATE_TEST_SUITE_P(ContentChecker, ConsecutiveStroke,
                         testing::Values(RunOnCase{"StartingOnTheEnd", true, 0, false},
                                         RunOnCase{"StartingFiveAway", true, 5, false},
                                         RunOnCase{"StartingSixAway", true, 6, true},
                                         RunOnCase{"LiftedStrokeStartingAnywhere", false, 100, false}),
                         [](const testing::TestParamInfo<RunOnCase>& info) { return std::string(info.param.name); });

TEST(ContentChecker, TracingUnitShortOfItsTablesKindsIsReportedAtItsFolder) {
  TemporaryFolder tree;
  writeFile(tree.path() / "root.svg", content_test::homeModule());
  // Twelve activities of one stroke each: 60 kinds where unit 1's strokes give 106.
  for (int activity = 1; activity <= 12; ++activity) {
    // For 10, 11 and 12 the new id begins with the old one, Un1Ac1, so this too relies on the
    // replacement not going over its own output. Each activity gets its own id, which keeps its
    // kinds from colliding with those of the others.
    std::string id = "Un1Ac" + std::to_string(activity);
    writeFile(tree.path() / "{Unit 1}" / ("Activity " + std::to_string(activity)) / "root.svg",
              replaced(content_test::traceModule(), "Un1Ac1", id));
  }
  ContentChecker checker;
  checker.checkTree(tree.path());
  EXPECT_TRUE(reports(checker, (tree.path() / "{Unit 1}").string(), 0,
                      "the activities of unit 1 declare 60 kinds together; the unit's strokes give 106"))
      << listing(checker.diagnostics());
  // Twelve sound modules with a short total must give one message for the unit, not one for each
  // activity. This exact count is the reason why the home module is written as well.
  EXPECT_EQ(checker.diagnostics().size(), 1u) << listing(checker.diagnostics());
}

}  // namespace

// The same kind of check for unit 4, where the total comes from nine activities. It stands after
// the end of the unnamed namespace but can still use the helpers in it, because their names remain
// visible in this source file.
TEST(ContentChecker, WholeColouringUnitWithTooFewKindsIsReported) {
  TemporaryFolder tree;
  // Unit 4 is left out here because the loop writes its Activity 1 together with the others.
  writeValidModules(tree.path(), Base::Colour);
  // Nine modules of five kinds each give the 45 of the expected message, against the 204 of the
  // unit. If a kind is added to the colouring fixture, that number rises by nine.
  for (int activity = 1; activity <= 9; ++activity) {
    // Matches the folder written in the same round, so that neither a wrong module id nor a kind
    // defined twice is added to the short total.
    const std::string id = "Un4Ac" + std::to_string(activity);
    writeFile(tree.path() / "{Unit 4}" / ("Activity " + std::to_string(activity)) / "root.svg",
              replaced(content_test::colourModule(), "Un4Ac1", id));
  }
  ContentChecker checker;
  checker.checkTree(tree.path());
  // Five kinds in each of the nine modules.
  EXPECT_TRUE(reports(checker, (tree.path() / "{Unit 4}").string(), 0,
                      "the 9 activities of unit 4 declare 45 kinds; the unit has 204"))
      << listing(checker.diagnostics());
}
