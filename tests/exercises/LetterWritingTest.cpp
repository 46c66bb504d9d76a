// Letter-writing demonstrations on pages placed as a module places them: groups of letters that
// write themselves one after another, one group at a time across the application, and the
// animation that plays once and then shows the written letter.
#include <gtest/gtest.h>

#include "ExerciseTestSupport.h"
#include "app/containers/activities/tracing/AnimatingTrace.h"
#include "app/containers/activities/tracing/LetterWritingClasses.h"
#include "app/containers/activities/tracing/LettersTraceController.h"
#include "app/display/components/animatingmc/InteractiveAnimatingMC.h"
#include "app/utils/AnimatingMCManager.h"
#include "core/display/core/EventListener.h"

namespace tavrin::testing {
namespace {

// Fixture for the letter pages. A test calls showGroups(), taps groups and lets time pass, then
// reads three things: the frame each letter clip stands on, the sounds started since the last
// take(), and the number of complete events per group. A letter on frame 1 is unwritten, and one
// on its last frame is written.
class LetterWritingTest : public ExerciseTest {
 protected:
  void SetUp() override {
    ExerciseTest::SetUp();
    // The classes are registered before the pages are loaded, so that they are known by the time a
    // page is built from them.
    registerLetterWritingClasses();
    // A fatal failure inside a helper returns from that helper alone. The macro makes it end SetUp
    // as well, so no test body runs without its pages.
    ASSERT_NO_FATAL_FAILURE(loadPages("letters.svg"));
  }
  void TearDown() override {
    ExerciseTest::TearDown();
    // The manager is reached through static calls and so outlives a single fixture. Clearing it
    // keeps the clips of one test from being stopped or counted in the next.
    AnimatingMCManager::clear();
  }

  /** The letter groups of the page shown, in child order, each counting its complete events. */
  std::vector<std::shared_ptr<LettersTraceController>> showGroups(std::string_view symbol = "PageLetters") {
    // The value returned by show() is not needed here, because a page can hold several groups;
    // they are gathered from the children of the page instead.
    show<LettersTraceController>(symbol);
    std::vector<std::shared_ptr<LettersTraceController>> groups;
    for (const auto& child : std::dynamic_pointer_cast<platform::Container>(page)->children()) {
      // Children of another type give null and are skipped, so the index counts groups and not
      // children.
      auto group = std::dynamic_pointer_cast<LettersTraceController>(child);
      if (!group) continue;
      const std::size_t index = groups.size();
      completes.push_back(0);
      // The listener captures the index and not a reference to the counter, since a later
      // push_back may move the elements of the vector.
      group->addEventListener(platform::Event::COMPLETE,
                              gr::vop::EventListener([this, index](platform::Event&) { ++completes[index]; }));
      groups.push_back(group);
    }
    return groups;
  }
  static std::vector<int> frames(const LettersTraceController& group) {
    std::vector<int> shown;
    for (const auto& letter : group.letters()) shown.push_back(letter->currentFrame());
    return shown;
  }

  std::vector<int> completes;
};

TEST_F(LetterWritingTest, ClickWritesTheLettersOneAfterAnotherWithBothSoundsThenWaitsForARefresh) {
  auto groups = showGroups();
  ASSERT_EQ(groups.size(), 3u);
  auto& group = *groups[0];
  ASSERT_EQ(group.letters().size(), 3u);
  EXPECT_EQ(frames(group), (std::vector<int>{1, 1, 1})) << "every letter rests unwritten";
  EXPECT_TRUE(group.isActivated());
  tap(group);
  wait(100);
  EXPECT_TRUE(group.isAnimating);
  EXPECT_FALSE(group.isActivated()) << "further clicks are not taken";
  EXPECT_GT(frames(group)[0], 1);
  // Letters run strictly in turn: while the first is moving, the next must still stand on its
  // unwritten frame.
  EXPECT_EQ(frames(group)[1], 1) << "the second letter waits for the first";
  EXPECT_EQ(sounds.take(), Names{"one.mp3"});
  // About 350 ms after the tap the first letter has reached its last frame, 6, the second is on
  // its way and the third has not begun. A change to the frame rate or to the clip lengths needs
  // new times here.
  wait(250);
  EXPECT_EQ(frames(group)[0], 6) << "the first letter stays written";
  EXPECT_GT(frames(group)[1], 1);
  EXPECT_EQ(frames(group)[2], 1);
  EXPECT_EQ(completes[0], 0);
  wait(1000);
  // The clips differ in length, so written means frames 6, 4 and 6, the last frame of each, and
  // not one common number.
  EXPECT_EQ(frames(group), (std::vector<int>{6, 4, 6}));
  for (const auto& letter : group.letters()) EXPECT_FALSE(letter->isPlaying());
  // one.mp3 was taken from the journal earlier, so what remains is what began since then.
  EXPECT_EQ(sounds.take(), Names{"two.mp3"}) << "the end sound when the last letter is written";
  EXPECT_EQ(completes[0], 1);
  EXPECT_TRUE(group.isComplete());
  EXPECT_FALSE(group.isAnimating);
  tap(group);
  wait(500);
  EXPECT_EQ(frames(group), (std::vector<int>{6, 4, 6})) << "a written group ignores clicks";
  EXPECT_EQ(sounds.take(), Names{});
  // A refresh brings it back to waiting, and a click writes it again.
  group.refresh();
  EXPECT_EQ(frames(group), (std::vector<int>{1, 1, 1}));
  EXPECT_FALSE(group.isComplete());
  EXPECT_TRUE(group.isActivated());
  tap(group);
  wait(1500);
  EXPECT_EQ(frames(group), (std::vector<int>{6, 4, 6}));
  EXPECT_EQ(sounds.take(), (Names{"one.mp3", "two.mp3"}));
  // The count reaches 2 with the listener added once: a refresh resets the letters but keeps the
  // listeners of the group.
  EXPECT_EQ(completes[0], 2);
}

TEST_F(LetterWritingTest, StartingAGroupWritesOutTheOthersThatPlayedAndLeavesWaitingOnesWaiting) {
  auto groups = showGroups();
  ASSERT_EQ(groups.size(), 3u);
  tap(*groups[0]);
  wait(100);
  tap(*groups[1]);
  // One millisecond is far too short for the first group to finish by itself, as its third letter
  // had not even begun after 350 ms in the test above. The written frames can therefore only come
  // from the start of the second group.
  wait(1);
  EXPECT_EQ(frames(*groups[0]), (std::vector<int>{6, 4, 6})) << "the playing group jumps to its written letters";
  EXPECT_TRUE(groups[0]->isComplete());
  EXPECT_FALSE(groups[0]->isActivated());
  EXPECT_TRUE(groups[1]->isAnimating);
  EXPECT_EQ(frames(*groups[2]), std::vector<int>{1});
  EXPECT_TRUE(groups[2]->isActivated()) << "a group nobody clicked stays waiting";
  // Long enough for the second group to finish and for the first to have sent its event and end
  // sound, had it still been running.
  wait(1500);
  EXPECT_EQ(completes, (std::vector<int>{0, 1, 0})) << "a finalized group sends no complete event";
  EXPECT_EQ(sounds.take(), Names{"one.mp3"}) << "nor its end sound; the quiet group stops no sound";
  EXPECT_EQ(frames(*groups[0]), (std::vector<int>{6, 4, 6}));
  // The written group is finalized as well when the third starts; it stays written.
  tap(*groups[2]);
  // Starting the third group finalizes the others again. For the second, already written to its
  // last frame 4, this must change nothing and send no further event, which is why its count is
  // still 1 at the end.
  wait(1);
  EXPECT_FALSE(groups[1]->isActivated());
  EXPECT_EQ(frames(*groups[1]), std::vector<int>{4});
  wait(1000);
  EXPECT_EQ(completes, (std::vector<int>{0, 1, 1}));
}

TEST_F(LetterWritingTest, GroupsOfAPageTakenOffTheStageWithoutBeingDestroyedStillTakePartUntilDestroyed) {
  auto groups = showGroups();
  ASSERT_EQ(groups.size(), 3u);
  tap(*groups[0]);
  wait(100);
  // The page leaves the stage as a module kept for reuse does; another group starts elsewhere.
  auto kept = page;
  // The page is only taken from the stage and not destroyed. The local pointer keeps it alive once
  // showGroups() below replaces the page of the fixture.
  runtime.stage()->removeChild(kept.get());
  EXPECT_EQ(LettersTraceController::controllers().size(), 3u);
  auto again = showGroups();
  ASSERT_EQ(again.size(), 3u);
  // The list is shared by the whole application: three groups of the kept page and three of the
  // new one make 6, whether they are on the stage or not.
  EXPECT_EQ(LettersTraceController::controllers().size(), 6u);
  tap(*again[1]);
  wait(1);
  // The group that was playing on the removed page is finalized from the new page, which shows
  // that being off the stage does not take a group out of the rule of one at a time.
  EXPECT_EQ(frames(*groups[0]), (std::vector<int>{6, 4, 6}));
  EXPECT_TRUE(groups[0]->isComplete());
  EXPECT_TRUE(groups[1]->isActivated()) << "its waiting groups were refreshed, still waiting";
  // destroy() is what removes a group from the shared list: 6 - 3 leaves the three of the new
  // page.
  for (const auto& group : groups) group->destroy();
  EXPECT_EQ(LettersTraceController::controllers().size(), 3u);
}

TEST_F(LetterWritingTest, GroupWithoutLetterClipsIsAContentErrorAndTakesNoClick) {
  auto groups = showGroups("PageLettersBare");
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_TRUE(reported("a letter group without letter clips"));
  EXPECT_FALSE(groups[0]->isActivated());
  tap(*groups[0]);
  wait(300);
  // The message after << is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_FALSE(groups[0]->isAnimating);
}

TEST_F(LetterWritingTest, AnimatingTracePlaysOnceAndShowsItsLastFrameWhileItsSoundPlaysOnEveryClick) {
  auto trace = show<AnimatingTrace>("PageTrace");
  ASSERT_TRUE(trace && trace->mc());
  // The page holds a second animating clip as child 1, after the trace. It serves as the rival
  // that takes over, since one animating clip runs at a time.
  auto other = std::dynamic_pointer_cast<platform::Container>(page)->getChildAt(1);
  auto animating = std::dynamic_pointer_cast<InteractiveAnimatingMC>(other);
  ASSERT_TRUE(animating && animating->mc());
  // Unlike the letter clips, which rest on frame 1, the trace waits on frame 2, the first frame of
  // its animation.
  EXPECT_EQ(trace->mc()->currentFrame(), 2);
  // Taken over before it has played, it stays on its first animation frame.
  tap(*animating);
  wait(50);
  EXPECT_EQ(trace->mc()->currentFrame(), 2);
  tap(*trace);
  wait(500);
  // Frame 6 is the last one, and the clip stays there, so the written letter remains in view.
  EXPECT_EQ(trace->mc()->currentFrame(), 6);
  EXPECT_FALSE(trace->mc()->isPlaying());
  EXPECT_TRUE(trace->hasAnimatedOnce());
  EXPECT_EQ(sounds.take(), Names{"three.mp3"});
  tap(*trace);
  wait(100);
  EXPECT_EQ(trace->mc()->currentFrame(), 6) << "the second click does not play it again";
  // Sound and animation are kept apart: having animated once blocks the playing of the clip but
  // not that of its sound.
  EXPECT_EQ(sounds.take(), Names{"three.mp3"}) << "but its sound plays again";
  // Another animating clip takes over: the trace shows its written letter, its sound goes on.
  tap(*trace);
  wait(1);
  tap(*animating);
  wait(1);
  EXPECT_EQ(trace->mc()->currentFrame(), 6);
  EXPECT_FALSE(trace->isAnimating());
  EXPECT_EQ(SoundJournal::playing(), Names{"three.mp3"});
  // Stopping all clips must not send a trace that has played back to its first frame.
  AnimatingMCManager::stopAll();
  EXPECT_EQ(trace->mc()->currentFrame(), 6);
  // A refresh makes it ready to play once more.
  trace->refresh();
  EXPECT_EQ(trace->mc()->currentFrame(), 2);
  EXPECT_FALSE(trace->hasAnimatedOnce());
  // The refresh also silences three.mp3, which had survived the takeover by the other clip.
  EXPECT_EQ(SoundJournal::playing(), Names{});
  tap(*trace);
  wait(100);
  // Any frame beyond 2 shows that the animation runs again and that the refresh has lifted the
  // block of playing once.
  EXPECT_GT(trace->mc()->currentFrame(), 2);
}

}  // namespace
}  // namespace tavrin::testing
