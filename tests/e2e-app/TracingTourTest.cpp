// The book's tracing activities traced end to end: from start-up through the home page, the unit's
// menu and into each letter, whose strokes a child's finger follows; the tours are written from the
// letters' stroke data together with the modules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AppScript.h"
#include "Dump.h"
#include "app/containers/activities/interactivetrace/TraceObject.h"
#include "app/containers/activities/interactivetrace/TraceObjectPainter.h"
#include "app/containers/activities/interactivetrace/TraceObjectSegment.h"
#include "app/containers/activities/interactivetrace/TraceObjectsController.h"
#include "book/audio/AudioManager.h"
#include "book/utils/AppPropsManager.h"
#include "platform/display/Stage.h"
#include "platform/io/FileRequest.h"
#include "platform/reflect/Json.h"
#include "platform/runtime/Runtime.h"
#include "tests/support/OnStage.h"

namespace e2e_test {
namespace {

namespace fs = std::filesystem;
using platform::Value;
using tavrin::TraceObjectSegment;

fs::path source(const fs::path& relative) { return fs::path(TAVRIN_SOURCE_DIR) / relative; }

// The stroke lists run in parallel: index i is the same stroke in each, and their common length is
// the number of strokes.
struct Letter {
  int unit = 0;
  int activity = 0;
  std::string letter;
  /** The consecutive mark, the width and the colour of each stroke, in tracing order. */
  std::vector<bool> consecutive;
  std::vector<double> thickness;
  std::vector<unsigned> color;
  // Becomes the name of the test case, hence letters and digits without spaces, such as
  // "Unit1Activity2".
  std::string name;
};

// Found by googletest through the argument's namespace, so a failing case prints the letter's name
// instead of the raw bytes of the struct.
void PrintTo(const Letter& letter, std::ostream* os) { *os << letter.name; }

/** The letters of the tracing units, as the modules and the tours are written from them. */
std::vector<Letter> letters() {
  std::vector<Letter> found;
  auto bytes = platform::io::readFile(source("tools/content-gen/letters.json"));
  // An unreadable file gives an empty list, and with it no cases for the two parameterised suites.
  if (!bytes) return found;
  const Value data = platform::parseJson(std::string(bytes.value().begin(), bytes.value().end()));
  for (const Value& entry : data.asList()) {
    Letter letter;
    letter.unit = entry.find("unit")->asInt();
    letter.activity = entry.find("activity")->asInt();
    letter.letter = entry.find("letter")->asText();
    for (const Value& stroke : entry.find("strokes")->asList()) {
      letter.consecutive.push_back(stroke.find("isConsecutive")->asBool());
      letter.thickness.push_back(stroke.find("thickness")->asInt());
      // The colour is hexadecimal text: "FF0000" becomes 0xFF0000, the number the painter's
      // settings are compared with.
      letter.color.push_back(static_cast<unsigned>(std::stoul(stroke.find("color")->asText(), nullptr, 16)));
    }
    letter.name = "Unit" + std::to_string(letter.unit) + "Activity" + std::to_string(letter.activity);
    found.push_back(letter);
  }
  return found;
}

/** What the page showed the moment a stroke sent its completion. */
struct Completion {
  std::size_t stroke = 0;
  /** "shortCorrect.mp3" had just started. */
  bool soundStarted = false;
  /** How far from the stroke's last spot the burst went off. */
  double burstFromEnd = 0;
  // Both flags stay false for the last stroke, which has no next one.
  bool nextActive = false;
  bool nextDrawing = false;
};

/** The book run on its real content, noting what the tracing page of the shown module does. */
class TracingTour : public AppScript {
 protected:
  void SetUp() override {
    AppScript::SetUp();
    useBookContent();
    // Watching frame by frame from within the run catches states that are gone by its end. The
    // stage is captured as a raw pointer because the listener hangs on that same stage; a shared
    // one would let the stage keep itself alive.
    onStart = [this](platform::Runtime& runtime) {
      platform::Stage* stage = runtime.stage().get();
      runtime.stage()->addEventListener(platform::Event::ENTER_FRAME, [this, stage](platform::Event&) { note(*stage); });
    };
  }

  void TearDown() override {
    // Lets go of the tracing objects before the base tears down, as the fixture's reference would
    // otherwise carry them past it.
    controller.reset();
    AppScript::TearDown();
  }

  int tour(const std::string& script) { return run("tours/" + script); }

  // The page's first object is the letter; null before a tracing page has been seen or while it
  // has no objects, so callers test the result.
  std::shared_ptr<tavrin::TraceObject> figure() const {
    return controller && !controller->objects().empty() ? controller->objects().front() : nullptr;
  }

  /** The stroke indices of the completions, in order. */
  std::vector<std::size_t> completedStrokes() const {
    std::vector<std::size_t> order;
    for (const Completion& c : completions) order.push_back(c.stroke);
    return order;
  }

  // Half open: count(0, 3) gives 0, 1, 2, and equal bounds give an empty list.
  std::vector<std::size_t> count(std::size_t from, std::size_t to) const {
    std::vector<std::size_t> numbers;
    for (std::size_t i = from; i < to; ++i) numbers.push_back(i);
    return numbers;
  }

  std::string shownModule() const {
    const Value path = gr::vop::zerva::AppPropsManager::getProp("currentSWFPath");
    return path.isText() ? path.asText() : std::string();
  }

  // A strong reference, so that the strokes and their painters can still be examined after the
  // tour has returned.
  std::shared_ptr<tavrin::TraceObjectsController> controller;
  // Grows over the whole run and is not emptied by REFRESH or when another controller is followed.
  std::vector<Completion> completions;
  /** "retract i", "rearm i" and "complete i" as they happened. */
  std::vector<std::string> events;

  /** How often the run started the sound. */
  static std::size_t plays(const std::string& sound) {
    const auto& started = sounds().started;
    return static_cast<std::size_t>(std::count(started.begin(), started.end(), sound));
  }

 private:
  // Runs on each entered frame: finds the controller on the stage, follows it if it is new, then
  // compares the strokes with their state on the previous frame to turn changes into events.
  void note(platform::Stage& stage) {
    std::shared_ptr<tavrin::TraceObjectsController> now;
    for (const auto& child : stage.children()) {
      if (!now) now = tavrin::testing::firstOf<tavrin::TraceObjectsController>(child);
    }
    // Comparing with the known controller keeps the listeners from being added again on the next
    // frame. When none is on the stage, the last one is kept.
    if (now && now != controller) follow(now);
    auto shown = figure();
    if (!shown) return;
    const auto& strokes = shown->segments();
    for (std::size_t i = 0; i < strokes.size(); ++i) {
      bool retracting = strokes[i]->painter() && strokes[i]->painter()->isRetracting();
      // Notes the change and not the state: over frames reading no, yes, yes, no, yes it adds two
      // entries, one for the start of each retreat.
      if (retracting && !wasRetracting[i]) events.push_back("retract " + std::to_string(i));
      wasRetracting[i] = retracting;
      bool active = strokes[i]->isActivated();
      // A stroke active again after its completion has been armed anew. Clearing the flag below
      // limits this to one entry for a completion, however many frames the stroke stays active.
      if (active && finished[i]) events.push_back("rearm " + std::to_string(i));
      if (active) finished[i] = false;
    }
  }

  void follow(const std::shared_ptr<tavrin::TraceObjectsController>& now) {
    controller = now;
    auto shown = figure();
    if (!shown) return;
    const auto& strokes = shown->segments();
    // All flags start cleared, so the first activation of a stroke in a new letter is not taken
    // for a rearming.
    wasRetracting.assign(strokes.size(), false);
    finished.assign(strokes.size(), false);
    for (std::size_t i = 0; i < strokes.size(); ++i) {
      // The listener is held by a stroke, which belongs to the figure; a strong reference in it
      // would close a circle and keep the letter alive.
      std::weak_ptr<tavrin::TraceObject> weak = shown;
      // Naming the base class calls the dispatcher's own addEventListener, past any function of
      // that name in the stroke's class.
      strokes[i]->platform::EventDispatcher::addEventListener(platform::Event::COMPLETE, [this, weak, i](platform::Event&) {
        auto f = weak.lock();
        if (!f) return;
        const auto& all = f->segments();
        Completion c;
        c.stroke = i;
        const auto ids = gr::vop::zerva::AudioManager::registeredIDs();
        // The position is asked for only if the sound is registered. A position below 1 is taken
        // as just started; a sound from an earlier stroke that has played on beyond that does not
        // count.
        c.soundStarted = std::find(ids.begin(), ids.end(), TraceObjectSegment::CORRECT_SOUND) != ids.end() &&
                         gr::vop::zerva::AudioManager::getPositionOfSound(TraceObjectSegment::CORRECT_SOUND) < 1;
        const auto& end = all[i]->spots().back();
        // Straight distance from the burst to the last spot: offsets of 3 and 4 give 5. Without an
        // emitter the value is 1e9, which fails the limit of 45 below.
        c.burstFromEnd = f->blastEmitter() ? std::hypot(f->blastEmitter()->x() - end.x, f->blastEmitter()->y() - end.y) : 1e9;
        if (i + 1 < all.size()) {
          // Read while the completion is being sent, so a next stroke that takes over only after
          // this listener has run is noted as inactive.
          c.nextActive = all[i + 1]->isActivated();
          c.nextDrawing = all[i + 1]->painter() && all[i + 1]->painter()->isDrawing();
        }
        completions.push_back(c);
        events.push_back("complete " + std::to_string(i));
        finished[i] = true;
      });
    }
  }

  std::vector<bool> wasRetracting;
  std::vector<bool> finished;
};

/** Each completion in order: its sound just started, the burst at the pointer near the stroke's end,
 *  the next stroke taking over, drawing at once only when it runs on. */
void expectTracedInOrder(const std::vector<Completion>& done, const Letter& letter) {
  // Guards the indexing below, but leaves this helper alone; the calling test carries on after a
  // mismatch.
  ASSERT_EQ(done.size(), letter.consecutive.size());
  for (std::size_t i = 0; i < done.size(); ++i) {
    SCOPED_TRACE("stroke " + std::to_string(i + 1) + " of " + letter.letter);
    EXPECT_EQ(done[i].stroke, i);
    EXPECT_TRUE(done[i].soundStarted);
    EXPECT_LT(done[i].burstFromEnd, 45);
    if (i + 1 == done.size()) continue;
    EXPECT_TRUE(done[i].nextActive);
    // The mark belongs to the stroke that follows: with false, true, false the second stroke must
    // be drawing as the first completes, while the third must wait for the finger after the
    // second.
    EXPECT_EQ(done[i].nextDrawing, letter.consecutive[i + 1]);
  }
}

class EveryLetter : public TracingTour, public ::testing::WithParamInterface<Letter> {};

TEST_P(EveryLetter, IsTracedStrokeByStrokeFromItsUnitsMenu) {
  const Letter& letter = GetParam();
  // The script is chosen by number: unit 1, activity 2 runs "trace-u1a2.txt".
  ASSERT_EQ(tour("trace-u" + std::to_string(letter.unit) + "a" + std::to_string(letter.activity) + ".txt"), 0) << stdErr;
  EXPECT_EQ(shownModule(), "externalSWF/{Unit " + std::to_string(letter.unit) + "}/Activity " +
                               std::to_string(letter.activity) + "/root.svg");
  ASSERT_TRUE(figure()) << "no letter came up";
  expectTracedInOrder(completions, letter);
  // Unit 3 paints at 40 % with its markers unseen; units 1 and 2 opaque, their markers shown.
  const bool unitThree = letter.unit == 3;
  const auto& strokes = figure()->segments();
  // The strokes on the page are matched by index with the data, so the counts must agree before
  // the loop.
  ASSERT_EQ(strokes.size(), letter.color.size());
  for (std::size_t i = 0; i < strokes.size(); ++i) {
    SCOPED_TRACE("stroke " + std::to_string(i + 1));
    // With the whole letter done no stroke may be left waiting for the finger, the last one
    // included.
    EXPECT_FALSE(strokes[i]->isActivated());
    const auto& paint = strokes[i]->painter()->settings();
    EXPECT_EQ(paint.color, letter.color[i]);
    EXPECT_EQ(paint.thickness, letter.thickness[i]);
    EXPECT_EQ(paint.alpha, unitThree ? 0.4 : 1.0);
    EXPECT_EQ(strokes[i]->startIndicator()->alpha(), unitThree ? 0 : 1);
    EXPECT_EQ(strokes[i]->endIndicator()->alpha(), unitThree ? 0 : 1);
  }
  EXPECT_EQ(plays(TraceObjectSegment::CORRECT_SOUND), strokes.size()) << "one \"shortCorrect.mp3\" a stroke";
  EXPECT_EQ(plays(TraceObjectSegment::WRONG_SOUND), 0u) << "the finger never left a stroke";
  EXPECT_FALSE(controller->gameAnimation()->visible()) << "the last stroke's sound and burst end the activity";
  EXPECT_FALSE(logged({"could not be loaded"}));
}

INSTANTIATE_TEST_SUITE_P(Tracing, EveryLetter, ::testing::ValuesIn(letters()),
                         [](const ::testing::TestParamInfo<Letter>& info) { return info.param.name; });

class StrayAndRefresh : public TracingTour, public ::testing::WithParamInterface<Letter> {};

TEST_P(StrayAndRefresh, StrayRunsThePaintBackAndRefreshStartsTheLetterAgain) {
  const Letter& letter = GetParam();
  ASSERT_EQ(tour("stray-refresh-u" + std::to_string(letter.unit) + ".txt"), 0) << stdErr;
  ASSERT_TRUE(figure());
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front(), "retract 0") << "the jump ahead ran the paint back";
  // The first stroke finished, then after REFRESH the first stroke armed again and the whole letter.
  std::vector<std::size_t> expected{0};
  // For a letter of three strokes this gives 0, 0, 1, 2: the one before REFRESH, then the full
  // letter.
  for (std::size_t i : count(0, letter.consecutive.size())) expected.push_back(i);
  EXPECT_EQ(completedStrokes(), expected);
  auto rearmed = std::find(events.begin(), events.end(), "rearm 0");
  auto first = std::find(events.begin(), events.end(), "complete 0");
  // Both are the first entries of their kind, so the order says that the rearming followed a
  // completion. If "complete 0" is missing, its iterator is the end and the comparison fails.
  EXPECT_TRUE(rearmed != events.end() && first < rearmed) << "REFRESH armed the finished first stroke again";
  // The first completion came before REFRESH and is dropped, leaving one for each stroke to
  // compare with the letter.
  std::vector<Completion> again(completions.begin() + 1, completions.end());
  expectTracedInOrder(again, letter);
  // One sound more than the letter has strokes, since the first stroke is completed twice.
  EXPECT_EQ(plays(TraceObjectSegment::CORRECT_SOUND), expected.size());
  EXPECT_EQ(plays(TraceObjectSegment::WRONG_SOUND), 0u) << "a stray along the stroke runs the paint back without a sound";
}

// Takes the letters of activity 1, one for a unit, which also keeps the case names made from the
// unit number alone distinct.
std::vector<Letter> firstOfEachUnit() {
  std::vector<Letter> first;
  for (const Letter& letter : letters()) {
    if (letter.activity == 1) first.push_back(letter);
  }
  return first;
}

INSTANTIATE_TEST_SUITE_P(Tracing, StrayAndRefresh, ::testing::ValuesIn(firstOfEachUnit()),
                         [](const ::testing::TestParamInfo<Letter>& info) { return "Unit" + std::to_string(info.param.unit); });

TEST_F(TracingTour, UnitOneFromHomeNextThroughItsActivitiesBackToItsMenuAndBackOrHomeFromIt) {
  ASSERT_EQ(tour("unit1-walk.txt"), 0) << stdErr;
  const Dump unit = dump("unit.json");
  ASSERT_TRUE(unit.valid());
  const Value* menu = unit.byClass("tavrin.containers.menus.lesson.LessonMenu");
  ASSERT_TRUE(menu) << "BACK from the last activity shows the unit's menu";
  std::size_t buttons = 0;
  for (const Value& child : Dump::children(*menu)) {
    // Counts direct children of the menu, so buttons nested deeper would not add to the twelve.
    if (Dump::className(child) == "tavrin.containers.menus.lesson.LessonNaviButton") ++buttons;
  }
  EXPECT_EQ(buttons, 12u);
  // Two ways back, one expected page: both dumps must show the home menu, and the name in the
  // message tells which one did not.
  for (const char* shown : {"home-by-back.json", "home.json"}) {
    const Dump home = dump(shown);
    ASSERT_TRUE(home.valid()) << shown;
    EXPECT_TRUE(home.byClass("tavrin.containers.menus.GenericMenu")) << "BACK and HOME from the unit's menu: " << shown;
  }
  EXPECT_FALSE(logged({"could not be loaded"}));
}

}  // namespace
}  // namespace e2e_test
