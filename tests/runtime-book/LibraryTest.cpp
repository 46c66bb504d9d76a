/*
 * Checks the component library from its table of names up to the loaders that bring it in. Library
 * makes objects from class names, LibraryManager loads one library and passes requests on to it,
 * and SWFLoader loads a single module or package. Loading takes two steps: the call only starts
 * it, and the answer comes when the main loop runs its posted work, so the tests call runPosted()
 * before they look at results. Failures reach the caller as exceptions, as a false result or
 * through the errors the fixture collects, depending on the layer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "RuntimeBookTest.h"
#include "app/ShellClasses.h"
#include "app/library/Library.h"
#include "book/library/LibraryError.h"
#include "book/library/LibraryManager.h"
#include "book/utils/SWFLoader.h"
#include "platform/display/TimelineClip.h"
#include "platform/reflect/ClassSpace.h"
#include "platform/time/Loop.h"

namespace runtimebook {
namespace {

using gr::vop::zerva::ILibrary;
using gr::vop::zerva::LibraryError;
using gr::vop::zerva::LibraryManager;
using gr::vop::zerva::SWFLoader;
using tavrin::Library;

// Pairs the name of a constant with the class name expected as its value, written out here so that
// a changed value in the registry shows up.
struct HeldClass {
  const char* constant;
  const char* className;
};

// The constants whose classes the component library holds, with their values.
const HeldClass kHeldClasses[] = {
    {"BUTTONBAR", "tavrin.display.buttonbar.DruvelaButtonBarWithKeyboard"},
    {"TITLEBAR", "tavrin.display.titlebar.DruvelaTitlebar"},
    {"GAMES_MENU", "tavrin.containers.menus.games.GamesMenu"},
    {"UNIT_NAVI_BUTTON", "tavrin.containers.menus.unit.UnitNaviButton"},
    {"UNIT_MENU", "tavrin.containers.menus.unit.UnitMenu"},
    {"LESSON_MENU", "tavrin.containers.menus.lesson.LessonMenu"},
    {"LESSON_NAVI_BUTTON", "tavrin.containers.menus.lesson.LessonNaviButton"},
    {"GENERIC_MENU", "tavrin.containers.menus.GenericMenu"},
    {"INTERACTIVE_ANIMATING_MC", "tavrin.display.components.animatingmc.InteractiveAnimatingMC"},
    {"AUDIO_DEPENDENT_CONTAINER", "tavrin.containers.AudioDependentContainer"},
    {"SOUND_BUTTONS_CONTROLLER", "tavrin.containers.misc.SoundButtonsController"},
    {"SOLUTION_BUTTON", "tavrin.display.components.buttons.SolutionButton"},
    {"CHECK_BUTTON", "tavrin.display.components.buttons.CheckButton"},
    {"SOUND_BUTTON", "tavrin.display.components.buttons.SoundButton"},
    {"RETURN_BUTTON", "tavrin.display.components.buttons.ReturnButton"},
    {"BUTTON_WITH_SOUND", "gr.vop.zerva.display.components.buttons.ButtonWithSound"},
    {"SOLUTION_BUTTON_WITH_CHECK", "tavrin.display.components.buttons.SolutionButtonWithCheck"},
    {"COLOR_BUTTON", "tavrin.containers.exercises.color.ColorButton"},
    {"COLOR_BUTTON_WITH_CONTENT", "tavrin.containers.exercises.color.ColorButtonWithContent"},
    {"COLOR_PALETTE", "tavrin.containers.exercises.color.ColorPalette"},
    {"COLORABLE_OBJECT", "tavrin.containers.exercises.color.ColorableObject"},
    {"COLOR_EXERCISE", "tavrin.containers.exercises.color.ColorExercise"},
    {"COLOR_EXERCISE_WITH_SOLUTION", "tavrin.containers.exercises.color.ColorExerciseWithSolution"},
    {"COLOR_EXERCISE_WITH_ID", "tavrin.containers.exercises.color.ColorExerciseWithID"},
    {"COLORABLE_OBJECT_WITH_ID", "tavrin.containers.exercises.color.ColorableObjectWithID"},
    {"TAP_TAP", "tavrin.containers.exercises.tap.TapTap"},
    {"TAP_ANSWER", "tavrin.containers.exercises.tap.TapAnswer"},
    {"TAP_ANSWER_WITH_SOUND", "tavrin.containers.exercises.tap.TapAnswerWithSound"},
    {"TAP_SLOT", "tavrin.containers.exercises.tap.TapSlot"},
    {"FILL_IN", "tavrin.containers.exercises.fillin.FIExercise"},
    {"FILL_IN_SENTENCE", "tavrin.containers.exercises.fillin.FISentence"},
    {"MCHOICE", "tavrin.containers.exercises.multiplechoice.MChoice"},
    {"MCHOICE_SENTENCE", "tavrin.containers.exercises.multiplechoice.MChoiceSentence"},
    {"MCHOICE_EXERCISE", "tavrin.containers.exercises.multiplechoice.MChoiceExercise"},
    {"ANIMATING_TRACE", "tavrin.containers.activities.tracing.AnimatingTrace"},
    {"LETTERS_TRACE_CONTROLLER", "tavrin.containers.activities.tracing.LettersTraceController"},
    {"BOUND_INDICATOR", "tavrin.containers.activities.interactivetrace.BoundIndicator"},
    {"TRACE_OBJECT", "tavrin.containers.activities.interactivetrace.TraceObject"},
    {"TRACE_OBJECT_SEGMENT", "tavrin.containers.activities.interactivetrace.TraceObjectSegment"},
    {"TRACE_PATH_CONTAINER", "tavrin.containers.activities.interactivetrace.TracePathContainer"},
    {"TRACE_OBJECTS_CONTROLLER", "tavrin.containers.activities.interactivetrace.TraceObjectsController"},
    {"LISTEN_READ_CHOOSE", "tavrin.containers.exercises.listenreadchoose.ListenReadChoose"},
    {"LISTEN_READ_CHOOSE_PAIR", "tavrin.containers.exercises.listenreadchoose.LRCPair"},
    {"LISTEN_READ_CHOOSE_SENTENCE", "tavrin.containers.exercises.listenreadchoose.LRCSentence"},
    {"CROSSWORD", "tavrin.containers.exercises.crossword.DruvelaCrossword"},
    {"CRYPTEX_GRID", "gr.vop.zerva.containers.games.cryptex.CryptexGrid"},
    {"CRYPTEX", "tavrin.containers.exercises.cryptex.CryptexDruvela"},
    {"CRYPTEX_WITH_SH", "tavrin.containers.exercises.cryptex.CryptexDruvelaWithSH"},
    {"SHOW_HIDE", "tavrin.containers.exercises.showhide.ShowHide"},
    {"SHOW_HIDE_PART", "tavrin.containers.exercises.showhide.ShowHidePart"},
    {"SHOW_HIDE_ANSWER", "tavrin.containers.exercises.showhide.ShowHideAnswer"},
};

// Compares the text, not the pointers, and returns the first match or null when the registry has
// no such constant. Callers check for null before they use the value.
const char* valueOf(std::string_view constant) {
  for (const auto& entry : Library::REGISTRY) {
    if (constant == entry.name) return entry.value;
  }
  return nullptr;
}

TEST(LibraryRegistry, HoldsTheFullyQualifiedNamesOfTheClassesTheLibraryHolds) {
  for (const auto& held : kHeldClasses) {
    const char* value = valueOf(held.constant);
    // Stops at the first constant that is absent, before its null value is compared.
    ASSERT_NE(value, nullptr) << held.constant;
    EXPECT_STREQ(value, held.className) << held.constant;
  }
  // The named members are checked too, since code may use them without going through the table.
  EXPECT_STREQ(Library::TITLEBAR, "tavrin.display.titlebar.DruvelaTitlebar");
  EXPECT_STREQ(Library::GENERIC_MENU, "tavrin.containers.menus.GenericMenu");
}

// insert() reports false in its second part when the text is already in the set, so a repeated
// name or value fails with the entry printed.
TEST(LibraryRegistry, NamesEveryConstantOnceWithDistinctValues) {
  std::set<std::string> names, values;
  int symbolNames = 0;
  for (const auto& entry : Library::REGISTRY) {
    EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
    EXPECT_TRUE(values.insert(entry.value).second) << entry.value;
    std::string_view value = entry.value;
    // A value without a dot is a bare symbol name and has no package to check. It is counted, so
    // that a class name which lost its package would raise the count above 3.
    if (value.find('.') == std::string_view::npos) {
      ++symbolNames;
      continue;
    }
    EXPECT_TRUE(value.starts_with("tavrin.") || value.starts_with("gr.vop.")) << entry.name << " " << value;
  }
  // The set leaves out duplicates, so this counts different names. Adding or removing a constant
  // means changing this number.
  EXPECT_EQ(names.size(), 175u);
  EXPECT_EQ(symbolNames, 3);
  EXPECT_STREQ(Library::BUTTON_UP, "ButtonUp");
  EXPECT_STREQ(Library::BUTTON_DOWN, "ButtonDown");
  EXPECT_STREQ(Library::BUTTON_DISABLED, "ButtonDisabled");
  EXPECT_STREQ(Library::LISTEN_READ_CHOOSE_ANIMATION, "tavrin.containers.exercises.listenreadchoose.LRCAnimation");
  // The first and last entries pin both ends of the table's order.
  EXPECT_STREQ(Library::REGISTRY.front().name, "BORDER");
  EXPECT_STREQ(Library::REGISTRY.back().name, "SHOW_HIDE_ANSWER");
}

// With false as the second argument nothing is shared: two requests for one name give two objects.
TEST_F(RuntimeBook, LibraryObjectRequestMakesANewComponentEachTime) {
  Library library;
  auto first = library.objectRequest(TestComponent::NAME, false);
  auto second = library.objectRequest(TestComponent::NAME, false);
  ASSERT_NE(std::dynamic_pointer_cast<TestComponent>(first), nullptr);
  EXPECT_NE(first, second);
}

TEST_F(RuntimeBook, LibraryObjectRequestKeepsOneUniqueInstancePerNameBesideNewOnes) {
  Library library;
  auto unique = library.objectRequest(TestComponent::NAME, true);
  // A plain request between two unique ones may neither return the kept instance nor replace it.
  auto plain = library.objectRequest(TestComponent::NAME, false);
  auto again = library.objectRequest(TestComponent::NAME, true);
  EXPECT_EQ(unique, again);
  EXPECT_NE(plain, unique);
  // The kept instance belongs to its name, so another class gets a different object.
  EXPECT_NE(library.objectRequest(TestController::NAME, true), unique);
}

TEST_F(RuntimeBook, LibraryObjectRequestBuildsTheFramesOfTheClassArtwork) {
  // The artwork is loaded into the application's class space before Plate is requested, because
  // its frames come from there. The document is held until the test ends.
  auto artwork = platform::loader::ModuleDocument::load(dataPath("library.svg"), platform::ClassSpace::application());
  Library library;
  auto plate = std::dynamic_pointer_cast<Plate>(library.objectRequest(Plate::NAME, false));
  ASSERT_NE(plate, nullptr);
  EXPECT_EQ(plate->totalFrames(), 2);
  // The second frame is the last of the two, and its single child is named "on".
  plate->gotoAndStop(2);
  ASSERT_EQ(plate->numChildren(), 1);
  EXPECT_EQ(plate->getChildAt(0)->name(), "on");
}

TEST_F(RuntimeBook, LibraryObjectRequestForAClassItCannotMakeFailsAndRemembersNothing) {
  Library library;
  // Made first, so that the last check can show that the failed requests in between left the kept
  // instance alone.
  auto unique = library.objectRequest(TestComponent::NAME, true);
  EXPECT_THROW(library.objectRequest(Library::HOME_MENU, true), platform::ClassNotFoundError);
  EXPECT_THROW(library.objectRequest("tavrin.containers.menus.GenericMenuu", true), platform::ClassNotFoundError);
  // A bare symbol name from the registry is not enough: no class can be made from it here, so it
  // fails like an unknown class.
  EXPECT_THROW(library.objectRequest(Library::BUTTON_UP, false), platform::ClassNotFoundError);
  // The next two classes are known, unlike the names above, and fail for what they are: one is not
  // a component and one is not a display object. Each has its own kind of exception, so a caller
  // can tell them apart from an unknown name.
  EXPECT_THROW(library.objectRequest(NotAComponent::NAME, true), LibraryError);
  EXPECT_THROW(library.objectRequest(NotADisplayObject::NAME, true), std::invalid_argument);
  EXPECT_EQ(library.objectRequest(TestComponent::NAME, true), unique);
}

TEST_F(RuntimeBook, LibraryManagerLoadsTheLibraryOnceOnALaterTurn) {
  int calls = 0;
  LibraryManager::loadLibrary(dataPath("library.svg"), [&calls] { ++calls; });
  // Callers may rely on the callback coming later, and can finish their own setup after the call.
  EXPECT_EQ(calls, 0) << "a load never completes inside the call that starts it";
  EXPECT_TRUE(LibraryManager::isLoading());
  platform::Loop::main().runPosted();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(LibraryManager::isLoading());
  auto library = LibraryManager::library();
  ASSERT_NE(std::dynamic_pointer_cast<Library>(library), nullptr);

  int laterCalls = 0;
  // The library is already there, so this request starts no load and its callback is not called,
  // even after two turns of the loop. Code that waits for a second callback would wait forever.
  LibraryManager::loadLibrary(dataPath("library.svg"), [&laterCalls] { ++laterCalls; });
  EXPECT_FALSE(LibraryManager::isLoading());
  platform::Loop::main().runPosted();
  platform::Loop::main().runPosted();
  EXPECT_EQ(laterCalls, 0);
  // The same object as before, not a fresh one with equal content.
  EXPECT_EQ(LibraryManager::library(), library);
  // The message is built only when the check fails, so front() is never called on an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(RuntimeBook, LibraryManagerGetObjectMakesDistinctComponentsOfTheLoadedLibrary) {
  loadLibrary();
  auto first = LibraryManager::getObject(TestComponent::NAME);
  auto second = LibraryManager::getObject(TestComponent::NAME);
  ASSERT_NE(std::dynamic_pointer_cast<TestComponent>(first), nullptr);
  EXPECT_NE(first, second);
  // Passing true is handed on to the library: both calls return the one kept instance.
  EXPECT_EQ(LibraryManager::getObject(TestComponent::NAME, true), LibraryManager::getObject(TestComponent::NAME, true));
}

TEST_F(RuntimeBook, LibraryManagerGetObjectOfAClassTheLibraryLacksFailsAtTheCallerAndStaysUsable) {
  loadLibrary();
  auto unique = LibraryManager::getObject(TestComponent::NAME, true);
  try {
    LibraryManager::getObject(Library::HOME_MENU);
    // Reached only if no exception came. Without it the test would pass when the class was made
    // after all.
    FAIL() << "a class the library lacks was made";
  } catch (const platform::ClassNotFoundError& error) {
    EXPECT_EQ(error.className(), Library::HOME_MENU);
  }
  // The failed request must leave the manager working: another class can still be made, and the
  // unique instance is still the same.
  EXPECT_NE(std::dynamic_pointer_cast<TestController>(LibraryManager::getObject(TestController::NAME)), nullptr);
  EXPECT_EQ(LibraryManager::getObject(TestComponent::NAME, true), unique);
  // The failure went to the caller as an exception and must not be reported a second time as an
  // uncaught error.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(RuntimeBook, LibraryManagerGetObjectBeforeTheLibraryHasLoadedFails) {
  EXPECT_THROW(LibraryManager::getObject(TestComponent::NAME), LibraryError);
  LibraryManager::loadLibrary(dataPath("library.svg"), [] {});
  // The load has been started but the loop has not run, so there is still no library to ask.
  EXPECT_THROW(LibraryManager::getObject(TestComponent::NAME), LibraryError);
}

// RuntimeBook is already a test fixture, so only the parameter interface is added. TestWithParam
// would bring in a second ::testing::Test base.
class LibraryManagerFailedLoad : public RuntimeBook, public ::testing::WithParamInterface<const char*> {};

TEST_P(LibraryManagerFailedLoad, RaisesLibraryNotLoadedToTheUncaughtHandlerOnlyAndCallsNothing) {
  bool called = false;
  LibraryManager::loadLibrary(dataPath(GetParam()), [&called] { called = true; });
  // The failure, like a success, is not reported inside the call itself.
  EXPECT_TRUE(errors.empty());
  // Running three turns would bring out a repeated error or a late callback; exactly one error is
  // expected afterwards.
  for (int turn = 0; turn < 3; ++turn) platform::Loop::main().runPosted();
  EXPECT_EQ(errors, Names{"Library not loaded"});
  EXPECT_FALSE(called);
  // A failed load leaves the manager as it was before: no library, no load under way, and requests
  // that throw.
  EXPECT_EQ(LibraryManager::library(), nullptr);
  EXPECT_FALSE(LibraryManager::isLoading());
  EXPECT_THROW(LibraryManager::getObject(TestComponent::NAME), LibraryError);

  // Nothing was loaded, so a later request may still load it.
  loadLibrary();
}

// The ways to fail differ: a file that does not exist, as a package and as a document, a file that
// is no package, and placeholders.svg, which SWFLoader can load as a module but which does not
// count as a library.
INSTANTIATE_TEST_SUITE_P(Packages, LibraryManagerFailedLoad,
                         ::testing::Values("missing/library.so", "not-a-package.so", "missing/library.svg",
                                           "placeholders.svg"));

TEST_F(RuntimeBook, SWFLoaderLoadsAModuleIntoASpaceOfItsOwnBelowTheApplications) {
  auto loader = std::make_shared<SWFLoader>();
  std::vector<bool> results;
  // Without a third argument the module gets a class space of its own.
  loader->loadSWF(dataPath("placeholders.svg"), [&results](bool success) { results.push_back(success); });
  EXPECT_TRUE(results.empty());
  platform::Loop::main().runPosted();
  EXPECT_EQ(results, std::vector<bool>{true});
  ASSERT_NE(loader->content(), nullptr);
  // The content is already a child of the loader when the callback has run.
  EXPECT_EQ(loader->content()->parent(), loader.get());
  ASSERT_NE(loader->space(), nullptr);
  // The application's space is the parent of the module's. PHPlain can be found from the module's
  // space but not from the application's, so modules do not add names to the application.
  EXPECT_EQ(loader->space()->parent(), platform::ClassSpace::application());
  EXPECT_NE(loader->space()->find("PHPlain"), nullptr);
  EXPECT_EQ(platform::ClassSpace::application()->find("PHPlain"), nullptr);

  // Keeps the content alive past unload(), so that its cleared parent can be checked.
  auto content = loader->content();
  loader->unload();
  EXPECT_EQ(loader->content(), nullptr);
  EXPECT_EQ(content->parent(), nullptr);
  EXPECT_EQ(loader->numChildren(), 0);
}

TEST_F(RuntimeBook, SWFLoaderLoadsIntoTheApplicationsSpaceInTheCurrentDomain) {
  auto loader = std::make_shared<SWFLoader>();
  bool loaded = false;
  // With true as the last argument the classes go into the application's own space, where PHPlain
  // can then be found directly.
  loader->loadSWF(dataPath("placeholders.svg"), [&loaded](bool success) { loaded = success; }, true);
  platform::Loop::main().runPosted();
  EXPECT_TRUE(loaded);
  EXPECT_EQ(loader->space(), platform::ClassSpace::application());
  EXPECT_NE(platform::ClassSpace::application()->find("PHPlain"), nullptr);
}

TEST_F(RuntimeBook, SWFLoaderMakesTheLibraryRootObjectOfAPackage) {
  // The loader knows the root class of a package by name. The name must match the class that the
  // application registers, or no library object could be made from it.
  EXPECT_EQ(SWFLoader::packageRootClass(), tavrin::LIBRARY_CLASS);
  EXPECT_NE(std::dynamic_pointer_cast<Library>(
                platform::loader::createDisplayObject(*platform::ClassSpace::application(), SWFLoader::packageRootClass())),
            nullptr);
}

TEST_F(RuntimeBook, SWFLoaderReportsAFileErrorOnceWithFalse) {
  auto loader = std::make_shared<SWFLoader>();
  std::vector<bool> results;
  loader->loadSWF(dataPath("missing/root.svg"), [&results](bool success) { results.push_back(success); });
  // Further turns give a repeated answer the chance to appear. One false and one logged line that
  // names the file are expected, and no content.
  for (int turn = 0; turn < 3; ++turn) platform::Loop::main().runPosted();
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_EQ(loader->content(), nullptr);
  EXPECT_EQ(linesWith("missing/root.svg").size(), 1u);
}

// Two ways to lose interest in a running load: release() on a loader that is kept, and dropping
// the pointer to the loader. The first load would have succeeded and the second failed, and
// neither may call back.
TEST_F(RuntimeBook, SWFLoaderCallsNothingOnceReleasedOrGone) {
  int calls = 0;
  auto released = std::make_shared<SWFLoader>();
  released->loadSWF(dataPath("placeholders.svg"), [&calls](bool) { ++calls; });
  released->release();
  auto gone = std::make_shared<SWFLoader>();
  gone->loadSWF(dataPath("missing/library.so"), [&calls](bool) { ++calls; });
  // The load is still pending here, so its later completion must cope with the loader being gone.
  gone.reset();
  for (int turn = 0; turn < 3; ++turn) platform::Loop::main().runPosted();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(released->content(), nullptr);
}

TEST_F(RuntimeBook, SWFLoaderStartedAgainAnswersOnlyTheLatestLoad) {
  auto loader = std::make_shared<SWFLoader>();
  std::vector<std::string> answers;
  loader->loadSWF(dataPath("missing/root.svg"), [&answers](bool success) {
    answers.push_back(success ? "first loaded" : "first failed");
  });
  // A second call on the same loader replaces the first. The first would have failed, and neither
  // its failure nor any other answer from it may arrive, or the caller would take it for the
  // result of the new load.
  loader->loadSWF(dataPath("placeholders.svg"), [&answers](bool success) {
    answers.push_back(success ? "second loaded" : "second failed");
  });
  for (int turn = 0; turn < 3; ++turn) platform::Loop::main().runPosted();
  EXPECT_EQ(answers, Names{"second loaded"});
  EXPECT_NE(loader->space()->find("PHPlain"), nullptr);
}

TEST_F(RuntimeBook, SWFLoaderLeavesOutClassesThatAModuleMayNotPlace) {
  // The shell's classes are registered first, so that the class named in the file is known and is
  // refused for being placed in a module, not for being unknown.
  tavrin::registerShellClasses(*platform::ClassSpace::application());
  auto loader = std::make_shared<SWFLoader>();
  bool loaded = false;
  loader->loadSWF(dataPath("foreign-classes.svg"), [&loaded](bool success) { loaded = success; });
  platform::Loop::main().runPosted();
  // Leaving out an object does not fail the load: the callback still gets true and the other
  // objects are placed.
  ASSERT_TRUE(loaded);
  auto root = std::dynamic_pointer_cast<platform::Container>(loader->content());
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->getChildByName("shell"), nullptr);
  EXPECT_EQ(root->getChildByName("notAComponent"), nullptr);
  EXPECT_NE(root->getChildByName("placeholder"), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<TestComponent>(root->getChildByName("component")), nullptr);
  // Each refused object is logged once, with the file and the line where it stands, so its author
  // can find it.
  EXPECT_EQ(linesWith("foreign-classes.svg:8: the class \"tavrin.containers.DruvelaMasterContainer\" cannot be "
                      "placed in a module").size(),
            1u);
  EXPECT_EQ(linesWith("foreign-classes.svg:9: the class \"test.NotAComponent\" cannot be placed").size(), 1u);
}

}  // namespace
}  // namespace runtimebook
