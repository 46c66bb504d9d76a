/*
 * Follows modules inside the application's shell through their life: reading the props clip,
 * making components from placeholders, activating, turning pages, being kept and shown again, and
 * failing to start. Two traces carry most of the page checks: framesShown, filled by frame
 * scripts, and the journal, filled as components receive their labels. A home module activates
 * within addChild, while an activity needs turns of the loop first, because its neighbours answer
 * through it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ModuleRuntimeTestSupport.h"
#include "core/events/EventWithData.h"

namespace module_runtime {
namespace {

using gr::vop::zerva::AppPropsManager;

/** A module shown inside the application: the library loaded before, the shell as its parent. */
class SWFTest : public ModuleRuntimeTest {
 protected:
  void SetUp() override {
    ModuleRuntimeTest::SetUp();
    // The library has to be there before a module is shown, since a module inside the application
    // relies on it and does not load it.
    loadLibrary();
  }

  /** The module at modulePath, on the stage and activated, with the frames it shows recorded. */
  std::shared_ptr<tavrin::SWF> showHomeModule() {
    writeModule("externalSWF/root.svg");
    auto module = createModule("externalSWF/root.svg");
    if (!module) return nullptr;
    // The scripts are held by the module itself, so they capture a plain pointer. A shared pointer
    // would form a cycle and the module would never be freed.
    tavrin::SWF* raw = module.get();
    // Scripts are attached by index from 0, while currentFrame counts from 1, so index 0 records
    // frame 1. They must be in place before addChild, which already shows the first frames.
    for (int index = 0; index < module->totalFrames(); ++index) {
      module->addFrameScript(index, [this, raw] { framesShown.push_back(raw->currentFrame()); });
    }
    shell->addChild(module);
    return module;
  }

  std::vector<int> framesShown;
};

TEST_F(SWFTest, FourFramesMakeThreePagesAndActivationShowsPageOne) {
  auto module = showHomeModule();
  ASSERT_TRUE(module);
  // Frame one is the set-up frame and belongs to no page, so page n is frame n + 1: four frames
  // give three pages, and page 1 is frame 2.
  EXPECT_EQ(module->numPages(), 3);
  EXPECT_EQ(module->currentPage(), 1);
  EXPECT_EQ(module->currentFrame(), 2);
  EXPECT_TRUE(module->isActivated());
  EXPECT_EQ(activations, 1);
  EXPECT_EQ(componentLabels(*module), Names{"page 1"});
  EXPECT_FALSE(module->isIndividual());
  EXPECT_FALSE(module->buttonBar());
}

TEST_F(SWFTest, ActivationPutsTheTitleBarOnTopAndRecordsTheModulePath) {
  auto module = showHomeModule();
  ASSERT_TRUE(module);
  auto titleBar = std::dynamic_pointer_cast<FakeTitlebar>(module->titleBar());
  ASSERT_TRUE(titleBar);
  EXPECT_EQ(module->getChildAt(module->numChildren() - 1), titleBar);
  EXPECT_EQ(module->path(), "externalSWF/root.svg");
  EXPECT_EQ(AppPropsManager::getProp("currentSWFPath"), platform::Value("externalSWF/root.svg"));
}

TEST_F(SWFTest, PropsClipIsTakenOffTheDisplayAndKept) {
  auto module = showHomeModule();
  ASSERT_TRUE(module);
  ASSERT_TRUE(module->props());
  EXPECT_EQ(module->getProp("homeDisabled"), platform::Value(true));
  // The module keeps the clip in props() but no longer among its children, so a search of the
  // children finds nothing while getProp still answers.
  EXPECT_EQ(module->getFirstChildOfType<gr::vop::zerva::IProps>(), nullptr);
}

TEST_F(SWFTest, PropsAndPlaceholdersWrittenInPlaceAreReadAsPlacedOnes) {
  writeModule("externalSWF/root.svg", "inline.svg");
  auto module = createModule("externalSWF/root.svg");
  ASSERT_TRUE(module);
  shell->addChild(module);
  runTurns();
  EXPECT_EQ(activations, 1);
  EXPECT_EQ(module->getProp("homeDisabled"), platform::Value(true));
  EXPECT_EQ(module->getProp("audio"), platform::Value::list({platform::Value("page1.mp3")}));
  EXPECT_EQ(componentLabels(*module), Names{"written in place"});
  auto component = module->getFirstChildOfType<CountedComponent>();
  ASSERT_TRUE(component);
  // The component takes over the position of the placeholder it replaces.
  EXPECT_DOUBLE_EQ(component->x(), 40);
  EXPECT_DOUBLE_EQ(component->y(), 60);
  EXPECT_TRUE(errors.empty());
}

// Components find their parts by child order, and a controller finds its parts already made:
// the placeholders of a page set up in document order, each one held inside another before the
// one that holds it.
TEST_F(SWFTest, PlaceholdersSetUpInDocumentOrderFromTheInsideOut) {
  writeModule("externalSWF/root.svg", "order.svg");
  auto module = createModule("externalSWF/root.svg");
  ASSERT_TRUE(module);
  shell->addChild(module);
  runTurns();
  ASSERT_EQ(activations, 1);
  // "inner part" is made before "inner", and "inner" starts before "outer" is made. The start
  // entry of "outer" therefore lists "inner" by its label; a part not yet made would appear there
  // as "placeholder".
  EXPECT_EQ(journal(), (Names{"made:first", "made:answer 1", "made:inner part", "made:inner", "start:inner[inner part]",
                              "made:answer 2", "made:outer", "start:outer[answer 1,inner,answer 2]", "made:last"}));
  // The tree lists a holder before its parts, so "outer" precedes "answer 1" here, the reverse of
  // the order in which they were made.
  EXPECT_EQ(componentLabels(*module), (Names{"first", "outer", "answer 1", "inner", "inner part", "answer 2", "last"}));

  journal().clear();
  // Page 1 is already showing, so this call builds it anew instead of doing nothing.
  module->gotoPage(1);
  EXPECT_EQ(journal().front(), "made:first") << "the page made anew keeps the order";
  EXPECT_EQ(journal().back(), "made:last");
  // Seven parts made and two controllers started.
  EXPECT_EQ(journal().size(), 9u);
}

// One page turn with its expected traces: frames holds the numbers of the frames passed through,
// counted from 1, and made holds the journal entries of the components created on the way.
struct PageTurn {
  const char* name;
  int from;
  int to;
  std::vector<int> frames;
  Names made;
};

class SWFPageTurn : public SWFTest, public ::testing::WithParamInterface<PageTurn> {};

TEST_P(SWFPageTurn, ForwardGoesStraightWhileTheSameOrAnEarlierPageIsBuiltAnewFromFrameOne) {
  const PageTurn& turn = GetParam();
  auto module = showHomeModule();
  ASSERT_TRUE(module);
  module->gotoPage(turn.from);
  // Both traces are cleared after reaching the starting page, so that they hold the second turn
  // alone.
  framesShown.clear();
  journal().clear();
  module->gotoPage(turn.to);
  EXPECT_EQ(framesShown, turn.frames);
  EXPECT_EQ(journal(), turn.made);
  EXPECT_EQ(module->currentPage(), turn.to);
  // Pages passed on the way made their components too, but only those of the target page may
  // remain.
  EXPECT_EQ(componentLabels(*module), Names{"page " + std::to_string(turn.to)});
}

// Going from 3 to 2 restarts at frame 1 and passes 2 to reach 3, making page 1 on the way. Going
// from 1 to 3 jumps straight to frame 4, so page 2 is never made.
INSTANTIATE_TEST_SUITE_P(
    SWFTest, SWFPageTurn,
    ::testing::Values(PageTurn{"ThreeToTwo", 3, 2, {1, 2, 3}, {"made:page 1", "made:page 2"}},
                      PageTurn{"OneToThree", 1, 3, {4}, {"made:page 3"}},
                      PageTurn{"TwoToThree", 2, 3, {4}, {"made:page 3"}},
                      PageTurn{"OneToOne", 1, 1, {1, 2}, {"made:page 1"}},
                      PageTurn{"ThreeToThree", 3, 3, {1, 2, 3, 4}, {"made:page 1", "made:page 2", "made:page 3"}}),
    [](const ::testing::TestParamInfo<PageTurn>& info) { return std::string(info.param.name); });

TEST_F(SWFTest, HomeModuleActivatesInTheTurnItReachesTheStage) {
  auto module = showHomeModule();
  ASSERT_TRUE(module);
  // No turns of the loop were run since addChild, so the activation must have happened within that
  // call.
  EXPECT_EQ(activations, 1);
  EXPECT_TRUE(module->isFirst());
  EXPECT_TRUE(module->isLast());
  EXPECT_EQ(module->pathToParent(), std::nullopt);
}

TEST_F(SWFTest, ActivityActivatesOnlyOnceBothNeighboursHaveAnswered) {
  for (int n : {1, 2, 3}) writeModule(activity(n));
  auto module = createModule(activity(2));
  ASSERT_TRUE(module);
  // Copied inside the listener, because reading the paths after the test's turns would not prove
  // that they were known at the moment of activation.
  std::optional<std::string> previousAtActivation, nextAtActivation;
  tavrin::SWF* raw = module.get();
  static_cast<platform::EventDispatcher&>(*module).addEventListener(
      gr::vop::zerva::ExternalSWF::SWF_ACTIVATED, [&, raw](platform::Event&) {
        previousAtActivation = raw->pathToPrevious();
        nextAtActivation = raw->pathToNext();
      });
  shell->addChild(module);
  EXPECT_EQ(activations, 0);
  // Page 0 means the module is still on its set-up frame.
  EXPECT_EQ(module->currentPage(), 0);
  runTurns();
  EXPECT_EQ(activations, 1);
  EXPECT_EQ(module->path(), activity(2));
  EXPECT_EQ(previousAtActivation, activity(1));
  EXPECT_EQ(nextAtActivation, activity(3));
  EXPECT_EQ(module->pathToParent(), "externalSWF/{Unit 1}/root.svg");
  EXPECT_EQ(AppPropsManager::getProp("currentSWFPath"), platform::Value(activity(2)));
}

TEST_F(SWFTest, InsideTheApplicationTheApplicationPropsStay) {
  auto main = std::make_shared<TestMainApplication>();
  props->values["main"] = platform::Value(platform::ObjectPtr(main));
  // Differs from the fixture's 1024, so props replaced or reset by the module would be noticed.
  props->values["WIDTH"] = 800;
  auto installed = AppPropsManager::propsObject();
  auto module = showHomeModule();
  ASSERT_TRUE(module);
  EXPECT_EQ(AppPropsManager::propsObject(), installed);
  EXPECT_EQ(AppPropsManager::getProp("WIDTH"), platform::Value(800));
  EXPECT_EQ(AppPropsManager::getProp("main").asObject(), main);
  // Only a module on its own registers the stage and masks itself; within the application neither
  // may happen.
  EXPECT_FALSE(props->values.count("stageRef"));
  EXPECT_FALSE(module->mask());
}

TEST_F(SWFTest, KeptModuleShownAgainSkipsSetupAndActivatesAgain) {
  auto module = showHomeModule();
  ASSERT_TRUE(module);
  // Leaves page 1 on purpose, so that the return to it on deactivation can be seen.
  module->gotoPage(3);
  auto propsClip = module->props();
  auto titleBar = module->titleBar();
  const int children = module->numChildren();

  shell->removeChild(module.get());
  module->deactivate();
  EXPECT_FALSE(module->isActivated());
  EXPECT_EQ(module->currentPage(), 1);
  // Acts as if another module had been shown in between. The kept module has to write its own path
  // back when it activates again.
  AppPropsManager::setProp("currentSWFPath", platform::Value("externalSWF/{Unit 2}/Activity 1/root.svg"));

  journal().clear();
  shell->addChild(module);
  EXPECT_EQ(activations, 2);
  EXPECT_TRUE(module->isActivated());
  EXPECT_EQ(module->currentPage(), 1);
  // Page 1 is built once more when the module returns, and nothing else is made.
  EXPECT_EQ(journal(), Names{"made:page 1"});
  EXPECT_EQ(module->props(), propsClip);
  EXPECT_EQ(AppPropsManager::getProp("currentSWFPath"), platform::Value("externalSWF/root.svg"));
  // The same title bar, on top, and no second background.
  EXPECT_EQ(module->titleBar(), titleBar);
  EXPECT_EQ(childrenOfType<FakeTitlebar>(*module), 1);
  EXPECT_EQ(module->numChildren(), children);
}

struct Unstartable {
  const char* name;
  const char* file;
  const char* error;  // what the document's own fault reports as an uncaught error; none: nothing
};

class SWFUnstartable : public SWFTest, public ::testing::WithParamInterface<Unstartable> {};

// A module that loads but has no props clip to start with says so, with its path, so that whoever
// shows it can take it away again instead of leaving a blank page.
TEST_P(SWFUnstartable, ModuleWithoutAPropsClipIsLoggedAndSaysItDidNotStart) {
  const Unstartable& c = GetParam();
  writeModule(activity(2), c.file);
  auto module = createModule(activity(2));
  ASSERT_TRUE(module);
  // Collects every such event, so that a second report would fail the test as well as a missing
  // one.
  std::vector<platform::Value> notStarted;
  static_cast<platform::EventDispatcher&>(*module).addEventListener(
      gr::vop::zerva::ExternalSWF::SWF_NOT_STARTED, [&notStarted](platform::Event& event) {
        auto* withData = dynamic_cast<gr::vop::EventWithData*>(&event);
        // An event without data is recorded as an empty value, so it still counts as a report but
        // fails the comparison with the path.
        notStarted.push_back(withData ? withData->data : platform::Value());
      });
  shell->addChild(module);
  runTurns();
  EXPECT_EQ(activations, 0);
  EXPECT_FALSE(module->isActivated());
  EXPECT_EQ(module->currentPage(), 0);
  EXPECT_TRUE(reportedContaining("holds no props clip"));
  ASSERT_EQ(notStarted.size(), 1u);
  EXPECT_EQ(notStarted[0], platform::Value::record({{"path", activity(2)}}));
  // A row without error text requires that nothing went uncaught. Otherwise exactly one error must
  // contain the text, such as "JSON" for props that cannot be parsed.
  if (c.error[0] == 0) {
    EXPECT_TRUE(errors.empty());
  } else {
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SWFUnstartable,
                         ::testing::Values(Unstartable{"NoPropsClip", "no-props.svg", ""},
                                           Unstartable{"PropsNotJson", "props-not-json.svg", "JSON"},
                                           Unstartable{"BrokenFirstFrame", "broken-first-frame.svg", ""}),
                         [](const ::testing::TestParamInfo<Unstartable>& info) { return info.param.name; });

TEST_F(SWFTest, CreatedWithoutApplicationPropsItBringsItsOwn) {
  // Removes the props the fixture installed, so that the constructor finds none and has to supply
  // its own. The module needs neither a document nor the stage for this.
  AppPropsManager::resetForTests();
  auto module = std::make_shared<tavrin::SWF>();
  EXPECT_TRUE(std::dynamic_pointer_cast<tavrin::BrenlowProps>(AppPropsManager::propsObject()));
}

}  // namespace
}  // namespace module_runtime
