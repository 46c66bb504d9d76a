// Tracing pages of the content's own form driven by headless scripts, as a child's finger traces
// real letters: the strokes, their markers, sounds and bursts, refresh and the success animation.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "app/containers/activities/interactivetrace/TraceObjectsController.h"
#include "book/audio/AudioManager.h"
#include "book/utils/AppLocation.h"
#include "book/utils/AppPropsManager.h"
#include "book/utils/RefreshManager.h"
#include "host/Program.h"
#include "platform/base/Diagnostics.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/loader/ModuleDocument.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Loop.h"
#include "tests/support/ApplicationReset.h"
#include "tests/support/PlainProps.h"
#include "tests/support/TestFolder.h"
#include "tests/support/TracingSetup.h"

using namespace platform;
namespace fs = std::filesystem;
using tavrin::TraceObjectSegment;
using tavrin::testing::paintEnd;

namespace {

fs::path source(const std::string& relative) { return fs::path(TAVRIN_SOURCE_DIR) / relative; }

/** Whether the stroke's paint reaches the last spot of its chain. */
bool paintedWhole(const TraceObjectSegment& segment) {
  // paintEnd gives nothing for a stroke without paint, which counts as not whole. The empty check
  // must precede back(), which is undefined on an empty chain. Coordinates are compared exactly,
  // so paint that stops merely near the last spot is not enough.
  auto end = paintEnd(segment);
  return end && !segment.spots().empty() && end->x == segment.spots().back().x && end->y == segment.spots().back().y;
}

class TraceScript : public ::testing::Test {
 protected:
  // State is reset before the tracing classes and artwork are set up. The sounds are copied into a
  // folder of the test's own, so a module sound can be added without touching the source tree, and
  // AppLocation is pointed there before any script runs.
  void SetUp() override {
    tavrin::testing::resetApplicationState();
    artwork = tavrin::testing::setUpTracing(TAVRIN_SOURCE_DIR);
    ASSERT_TRUE(artwork) << "the test library did not load";
    folder = tavrin::testing::freshTestFolder("tavrin-trace-script");
    fs::create_directories(folder / "assets/sounds");
    fs::copy(source("assets/sounds"), folder / "assets/sounds", fs::copy_options::recursive);
    // The closing sound of the letter i's module, a sound of the module's own.
    const fs::path own = folder / "assets/sounds/{Unit 2}/Activity 12";
    fs::create_directories(own);
    fs::copy_file(source("assets/sounds/correct.mp3"), own / "letter.mp3");
    gr::vop::zerva::AppLocation::setFolder(folder);
    // This path becomes part of the ids of the module's own sounds: the success test expects it
    // followed by an underscore and the file name. It also has to agree with the folder letter.mp3
    // was copied into.
    props->values["currentSWFPath"] = "externalSWF/{Unit 2}/Activity 12/root.svg";
    gr::vop::zerva::AppPropsManager::setPropsObject(props);
    // Collects the diagnostic lines, so that tests can demand a silent log or look for a certain
    // message.
    platform::setReporter([this](std::string_view line) { logged.emplace_back(line); });
  }

  void TearDown() override {
    // The reporter goes first because it holds a pointer to this fixture, and the clean-up below
    // could still report something.
    platform::setReporter({});
    // The page is emptied and released before the documents its symbols came from.
    if (page) page->removeChildren();
    page.reset();
    document.reset();
    tavrin::testing::resetApplicationState();
    gr::vop::zerva::AppLocation::setFolder({});
    artwork.reset();
    ClassSpace::resetForTests();
    // After a failure the folder stays, so the pictures in its out directory can be inspected.
    if (!HasFailure()) fs::remove_all(folder);
  }

  /** Runs the script on page 1 of the test module; a square at the bottom right stands for the
   *  bar's REFRESH. Notes every sound and every showing and hiding of the success animation. */
  int run(const std::string& module, const std::string& script) {
    document = loader::ModuleDocument::load(source("tests/e2e-components/data/tracing/" + module + ".svg"), nullptr);
    // This is an EXPECT because a fatal assertion cannot be used in a function that returns a
    // value. The streamed message is evaluated on failure only, so front() is never called on an
    // empty list.
    EXPECT_TRUE(document->document().diagnostics.empty()) << document->document().diagnostics.front().message;
    // For the module Un1Ac3 this gives the symbol Page1__Un1Ac3.
    const std::string pageId = "Page1__" + module;
    host::StartApplication start = [this, pageId](Runtime& runtime) {
      page = std::dynamic_pointer_cast<Container>(document->createSymbol(pageId));
      ASSERT_TRUE(page);
      runtime.stage()->addChild(page);
      auto refresh = std::make_shared<Container>();
      refresh->graphics().beginFill(0x4F9BDB);
      // The clickable square covers x 960 to 1020 and y 700 to 760; a script that asks for a
      // refresh has to click inside it.
      refresh->graphics().drawRect(960, 700, 60, 60);
      refresh->addEventListener(MouseEvent::CLICK, [](Event&) { gr::vop::zerva::RefreshManager::refreshRequest(); });
      runtime.stage()->addChild(refresh);
      // The stage is captured as a raw pointer, since a shared one held by the stage's own
      // listener would form a cycle and keep the stage alive.
      Stage* stage = runtime.stage().get();
      runtime.stage()->addEventListener(Event::ENTER_FRAME, [this, stage](Event&) { note(*stage); });
    };
    std::vector<std::string> args = {"--headless", source("tests/e2e-components/data/" + script).string(), "--out",
                                     (folder / "out").string()};
    std::ostringstream stdOut, stdErr;
    int status = host::runProgram(args, start, stdOut, stdErr);
    errors = stdErr.str();
    return status;
  }

  void note(const Stage&) {
    // Compares this frame with the previous one, so the journal holds changes rather than states.
    // If one frame has sound A registered and the next A and B, only "sound B" is added. A sound
    // that disappears and comes back is entered again, and one that comes and goes between two
    // frames is not seen.
    std::set<std::string> now;
    for (const auto& id : gr::vop::zerva::AudioManager::registeredIDs()) now.insert(id);
    for (const auto& id : now) {
      if (!playing.count(id)) journal.push_back("sound " + id);
    }
    playing = now;
    // There is no controller until the page is built, and then nothing is noted. Otherwise an
    // entry is made only when visibility flips, with the animation's frame at that moment, which
    // tells its kind.
    if (auto shown = controller() ? controller()->gameAnimation() : nullptr) {
      if (shown->visible() != animationShown) {
        journal.push_back(shown->visible() ? "animation shown on frame " + std::to_string(shown->currentFrame())
                                           : "animation hidden");
      }
      animationShown = shown->visible();
    }
  }

  bool heard(const std::string& sound) const {
    return std::find(journal.begin(), journal.end(), "sound " + sound) != journal.end();
  }

  std::shared_ptr<tavrin::TraceObjectsController> controller() const {
    // Looks through the page's direct children only and returns the first controller, or null when
    // there is no page or no match.
    if (!page) return nullptr;
    for (const auto& child : page->children()) {
      if (auto found = std::dynamic_pointer_cast<tavrin::TraceObjectsController>(child)) return found;
    }
    return nullptr;
  }
  std::shared_ptr<tavrin::TraceObject> figure() const {
    // The tests look at the first figure only; strokes are numbered within it.
    auto c = controller();
    return c && !c->objects().empty() ? c->objects().front() : nullptr;
  }
  std::shared_ptr<TraceObjectSegment> stroke(std::size_t i) const {
    // An index past the last stroke gives null, which is why tests assert the highest stroke they
    // use before dereferencing any.
    auto f = figure();
    return f && i < f->segments().size() ? f->segments()[i] : nullptr;
  }
  /** Whether the stroke waits for a press: active, start marker in, end marker out. */
  bool armed(std::size_t i) const {
    // The limits leave room for scales that are not exactly 1 and 0 at the end of an animation.
    // The activated flag alone is not enough, since it stays set while cancelled paint runs back.
    auto s = stroke(i);
    return s && s->isActivated() && s->startIndicator()->scaleX() > 0.9 && s->endIndicator()->scaleX() < 0.01;
  }

  std::shared_ptr<loader::ModuleDocument> artwork;
  std::shared_ptr<loader::ModuleDocument> document;
  std::shared_ptr<tavrin::testing::PlainProps> props = std::make_shared<tavrin::testing::PlainProps>();
  std::shared_ptr<Container> page;
  fs::path folder;
  std::string errors;
  std::vector<std::string> logged;
  // Sounds and animation changes in the order they were noticed, which lets a test check what came
  // before what.
  std::vector<std::string> journal;
  std::set<std::string> playing;
  bool animationShown = false;
};

TEST_F(TraceScript, PressOutsideTheStartRadiusPaintsNothing) {
  ASSERT_EQ(run("Un1Ac3", "trace-press-outside.txt"), 0) << errors;
  // The success animation rests hidden on its first kind, its clip stopped.
  auto animation = controller()->gameAnimation();
  EXPECT_EQ(animation->currentFrame(), 1);
  // getChildAt(0) needs a child, so an empty animation has to end the test here.
  ASSERT_GT(animation->numChildren(), 0);
  auto clip = std::dynamic_pointer_cast<TimelineClip>(animation->getChildAt(0));
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->currentFrame(), 1);
  ASSERT_TRUE(stroke(0));
  EXPECT_EQ(stroke(0)->allowedTouchRadius(), 40);
  EXPECT_EQ(paintEnd(*stroke(0)), std::nullopt);
  // An active index of -1 goes with having no paint at all; index 0 would already be the first
  // spot.
  EXPECT_EQ(stroke(0)->painter()->activeSpotIndex(), -1);
  EXPECT_TRUE(armed(0));
  // The hand cursor marks the stroke whose turn it is, and the second one must not offer it yet.
  EXPECT_TRUE(stroke(0)->showsHandCursor());
  EXPECT_FALSE(stroke(1)->showsHandCursor());
  // Neither a sound nor an animation change may have been noted: a press outside the radius is
  // ignored, not treated as a mistake.
  EXPECT_TRUE(journal.empty()) << journal.front();
}

TEST_F(TraceScript, TwoStrokeLetterIsTracedStrokeByStroke) {
  ASSERT_EQ(run("Un1Ac3", "trace-two-strokes.txt"), 0) << errors;
  ASSERT_TRUE(stroke(1));
  EXPECT_TRUE(paintedWhole(*stroke(0)));
  EXPECT_TRUE(paintedWhole(*stroke(1)));
  EXPECT_FALSE(stroke(0)->isActivated());
  EXPECT_FALSE(stroke(1)->isActivated());
  EXPECT_TRUE(heard("shortCorrect.mp3"));
  // Sliding between the markers and the guide never counts as leaving the stroke.
  EXPECT_FALSE(heard("shortWrong.mp3"));
  EXPECT_FALSE(controller()->gameAnimation()->visible());
  EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(TraceScript, FinishedStrokeBurstsAtThePointerAndArmsTheNext) {
  ASSERT_EQ(run("Un1Ac3", "trace-burst.txt"), 0) << errors;
  ASSERT_TRUE(stroke(1));
  EXPECT_TRUE(paintedWhole(*stroke(0)));
  EXPECT_TRUE(heard("shortCorrect.mp3"));
  auto emitter = figure()->blastEmitter();
  ASSERT_TRUE(emitter);
  EXPECT_EQ(emitter->getParticles().size(), 20u);
  // The last child is drawn on top, so the emitter has to hold the highest index.
  EXPECT_EQ(figure()->getChildAt(figure()->numChildren() - 1), emitter) << "the burst is on top of the figure";
  // The burst lies over the strokes and must not catch the pointer meant for the next one.
  EXPECT_FALSE(emitter->mouseEnabled());
  EXPECT_FALSE(emitter->mouseChildren());
  // The pointer finished the stem about 20 points before its end, at one of its last three spots.
  EXPECT_NEAR(emitter->x(), 392, 1);
  EXPECT_GE(emitter->y(), 540);
  EXPECT_TRUE(stroke(1)->isActivated());
  EXPECT_FALSE(stroke(0)->isActivated());
}

// One way of breaking off a stroke. The paint behaves alike in every case; wrongSound tells
// whether it is also treated as an error, which here is so only for leaving the stroke.
struct CancelCase {
  const char* name;
  const char* script;
  bool wrongSound;
};

class TraceCancel : public TraceScript, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(TraceCancel, PaintRunsBackAndTheStrokeWaitsForANewPress) {
  const CancelCase& c = GetParam();
  ASSERT_EQ(run("Un1Ac3", c.script), 0) << errors;
  ASSERT_TRUE(stroke(0));
  const auto& painter = *stroke(0)->painter();
  // The script ends while the paint is still running back, so the painter must be caught between
  // drawing and empty.
  EXPECT_FALSE(painter.isDrawing());
  EXPECT_TRUE(painter.isRetracting());
  // Half the stem was about 21 spots; 90 ms later two ticks have taken 8 off.
  EXPECT_GT(painter.activeSpotIndex(), 5);
  EXPECT_LT(painter.activeSpotIndex(), 18);
  EXPECT_TRUE(stroke(0)->isActivated());
  // Comparing with the flag checks both directions: the sound must be there for LeavingTheStroke
  // and absent for the other two.
  EXPECT_EQ(heard("shortWrong.mp3"), c.wrongSound);
  EXPECT_FALSE(heard("shortCorrect.mp3"));
}

// The last argument names each instance after its case, so a failure shows "Stray" rather than an
// index. Test names allow only letters, digits and underscores, hence the run-together words.
INSTANTIATE_TEST_SUITE_P(TraceScript, TraceCancel,
                         ::testing::Values(CancelCase{"Stray", "trace-stray.txt", false},
                                           CancelCase{"Release", "trace-release.txt", false},
                                           CancelCase{"LeavingTheStroke", "trace-leave.txt", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TraceScript, ConsecutiveStrokeGoesOnWithoutANewPress) {
  ASSERT_EQ(run("Un1Ac1", "trace-consecutive.txt"), 0) << errors;
  ASSERT_TRUE(stroke(2));
  // Shows that the module really contains a stroke of this kind, without which the whole paint
  // below would prove nothing about continuing.
  EXPECT_TRUE(stroke(2)->isConsecutive());
  for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(paintedWhole(*stroke(i))) << "stroke " << i;
  EXPECT_FALSE(heard("shortWrong.mp3"));
  EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(TraceScript, HiddenMarkersStillGiveTheStartRadius) {
  ASSERT_EQ(run("Un3Ac9", "trace-hidden-markers.txt"), 0) << errors;
  ASSERT_TRUE(stroke(2));
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(paintedWhole(*stroke(i))) << "stroke " << i;
    // The markers are hidden by alpha alone and remain in place, so a radius of 40 is still found,
    // the same as in the module with visible markers.
    EXPECT_EQ(stroke(i)->startIndicator()->alpha(), 0);
    EXPECT_EQ(stroke(i)->endIndicator()->alpha(), 0);
    EXPECT_DOUBLE_EQ(stroke(i)->painter()->settings().alpha, 0.4);
  }
  EXPECT_EQ(stroke(0)->allowedTouchRadius(), 40);
  EXPECT_FALSE(heard("shortWrong.mp3"));
}

TEST_F(TraceScript, RefreshMidStrokeClearsThePaintAndArmsTheFirstStroke) {
  ASSERT_EQ(run("Un1Ac3", "trace-refresh.txt"), 0) << errors;
  ASSERT_TRUE(stroke(1));
  EXPECT_EQ(paintEnd(*stroke(0)), std::nullopt);
  EXPECT_EQ(paintEnd(*stroke(1)), std::nullopt);
  EXPECT_TRUE(armed(0));
  EXPECT_FALSE(stroke(1)->isActivated());
  // The second stroke's start marker must be fully shrunk, the opposite of what armed() asks of
  // the first.
  EXPECT_EQ(stroke(1)->startIndicator()->scaleX(), 0);
  EXPECT_FALSE(controller()->gameAnimation()->visible());
}

TEST_F(TraceScript, SuccessAnimationFollowsTheLastFiguresSound) {
  ASSERT_EQ(run("Un2Ac12", "trace-success.txt"), 0) << errors;
  ASSERT_TRUE(stroke(1));
  EXPECT_TRUE(paintedWhole(*stroke(0)));
  // The second stroke is the dot, with fewer spots than MIN_SPOTS. It must still be traceable to
  // its end, or the letter could never be completed.
  EXPECT_LT(stroke(1)->spots().size(), TraceObjectSegment::MIN_SPOTS);
  EXPECT_TRUE(paintedWhole(*stroke(1)));
  // Gives an entry's position in the journal, or the journal's size if it is missing. The first
  // check below thus proves the sound was noted. The shown entry must exist too, because its
  // position has to be lower than another that can be at most the size.
  auto at = [this](const std::string& entry) {
    return std::find(journal.begin(), journal.end(), entry) - journal.begin();
  };
  const std::string own = "externalSWF/{Unit 2}/Activity 12/root.svg_letter.mp3";
  ASSERT_LT(at("sound " + own), static_cast<long>(journal.size())) << "the figure's sound played";
  EXPECT_LT(at("sound " + own), at("animation shown on frame 1"));
  EXPECT_LT(at("animation shown on frame 1"), at("animation hidden"));
  EXPECT_TRUE(heard("successAnimation.mp3"));
  // Stars, at the middle of the letter.
  EXPECT_NEAR(controller()->gameAnimation()->x(), 512, 1);
  EXPECT_EQ(controller()->gameAnimation()->currentFrame(), 1);
  EXPECT_FALSE(controller()->gameAnimation()->visible());
  // The dot's guide is a content error the log names.
  EXPECT_TRUE(std::any_of(logged.begin(), logged.end(),
                          [](const std::string& line) { return line.find("fewer than 4 points") != std::string::npos; }));
}

}  // namespace
