// The tap exercise on pages placed as the content places them: selection, matches and refusals,
// decoys, sounds, the solution, refresh and leaving the page.
#include <gtest/gtest.h>

#include "ExerciseTestSupport.h"
#include "app/containers/exercises/tap/TapAnswer.h"
#include "app/containers/exercises/tap/TapSlot.h"
#include "app/containers/exercises/tap/TapTap.h"
#include "app/display/components/buttons/SolutionButton.h"
#include "core/display/components/buttons/ButtonEvent.h"
#include "core/enum/ButtonState.h"
#include "core/utils/VisualUtil.h"
#include "platform/display/Shape.h"

namespace tavrin::testing {
namespace {

using gr::vop::ButtonState;
using gr::vop::VisualUtil;

// Fixture that keeps the answers and slots of the shown exercise in child order. The vectors count
// from 0 but place() counts from 1, so place(2, 1) uses answers[1] and slots[0].
class TapTapTest : public ExerciseTest {
 protected:
  std::shared_ptr<TapTap> showTap(std::string_view symbol = "PageTap") {
    exercise = show<TapTap>(symbol);
    if (exercise) {
      answers = exercise->answers();
      slots = exercise->slots();
    }
    return exercise;
  }
  /** Answer a (from 1) into slot s (from 1). */
  void place(std::size_t a, std::size_t s) {
    // Tapping an answer that is already selected drops the selection. After a refusal the answer
    // stays selected, so calling place() again with the same answer would tap the slot
    // empty-handed; tests tap only the slot then. Another answer works, because the tap moves the
    // selection.
    tap(*answers[a - 1]);
    tap(*slots[s - 1]);
    // Outlasts the flight of a clone, which other tests see landed after 450 ms.
    wait(500);
  }
  void pressSolution() { tap(*exercise->solutionButton()); }
  int countPresses() {
    auto count = std::make_shared<int>(0);
    // The qualified call goes straight to the base dispatcher, past any override in the button, so
    // that counting does not displace the listener of the exercise itself. The counter is shared
    // by the lambda and the fixture and is read through presses.
    exercise->solutionButton()->platform::EventDispatcher::addEventListener(
        gr::vop::ButtonEvent::PRESSED, [count](platform::Event&) { ++*count; });
    presses = count;
    return 0;
  }

  std::shared_ptr<TapTap> exercise;
  std::vector<std::shared_ptr<TapAnswer>> answers;
  std::vector<std::shared_ptr<TapSlot>> slots;
  std::shared_ptr<int> presses;
};

TEST_F(TapTapTest, GathersAnswersAndSlotsInChildOrderWithTheirSettingsAndWiresTheSolutionButton) {
  ASSERT_TRUE(showTap());
  ASSERT_EQ(answers.size(), 5u);
  ASSERT_EQ(slots.size(), 4u);
  EXPECT_EQ(exercise->solvables().size(), 4u) << "the slots are the items";
  std::vector<std::uint32_t> slotIDs;
  for (const auto& slot : slots) slotIDs.push_back(slot->id());
  // The slots of PageTap are not in the order of the answers: slot 1 takes answer 2, slot 2 takes
  // 1, slot 3 takes 4 and slot 4 takes 3. The pairs used by the tests on this page follow from
  // this list. Answer 5 belongs to no slot.
  EXPECT_EQ(slotIDs, (std::vector<std::uint32_t>{2, 1, 4, 3}));
  EXPECT_TRUE(answers[4]->isOrphan());
  EXPECT_EQ(answers[4]->id(), 5u);
  ASSERT_TRUE(exercise->solutionButton());
  EXPECT_EQ(exercise->solutionButton()->state(), ButtonState::UP);
  EXPECT_EQ(exercise->soundOnComplete(), "complete.mp3");
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TapTapTest, TappingAnAnswerSelectsItWithTheBlueGlowAndMovesOrDropsTheSelection) {
  ASSERT_TRUE(showTap());
  tap(*answers[0]);
  EXPECT_TRUE(answers[0]->isSelected());
  EXPECT_EQ(exercise->activeAnswer(), answers[0]);
  // The selection glow sits on the content of the answer, while greying is a filter on the answer
  // itself, so one can be removed without touching the other.
  ASSERT_EQ(answers[0]->content()->filters().size(), 1u);
  EXPECT_EQ(answers[0]->content()->filters()[0], VisualUtil::BLUE_GF);
  tap(*answers[1]);
  EXPECT_FALSE(answers[0]->isSelected());
  EXPECT_TRUE(answers[0]->content()->filters().empty());
  EXPECT_EQ(exercise->activeAnswer(), answers[1]);
  tap(*answers[1]);
  EXPECT_FALSE(answers[1]->isSelected());
  EXPECT_EQ(exercise->activeAnswer(), nullptr);
  tap(*slots[0]);
  wait(100);
  EXPECT_EQ(sounds.take(), Names{}) << "a slot tapped without an answer does nothing";
}

TEST_F(TapTapTest, RefusedSlotPlaysWrongAndKeepsTheAnswerSelectedUntilTheRightSlot) {
  ASSERT_TRUE(showTap());
  place(1, 1);  // answer 1 into the slot of id 2
  EXPECT_EQ(sounds.take(), Names{"wrong.mp3"});
  EXPECT_TRUE(answers[0]->isSelected());
  EXPECT_TRUE(slots[0]->filters().empty()) << "no red glow without highlightWrong";
  // Only the slot is tapped, since the refused answer is still selected and tapping it again would
  // drop it.
  tap(*slots[1]);
  EXPECT_EQ(sounds.take(), Names{"correct.mp3"});
  EXPECT_FALSE(answers[0]->isSelected());
  EXPECT_EQ(exercise->activeAnswer(), nullptr);
  EXPECT_TRUE(slots[1]->isSolved());
}

TEST_F(TapTapTest, MatchFliesACloneFromTheAnswerOnTopOfTheExerciseAndLandsOnTheCloneFrame) {
  ASSERT_TRUE(showTap());
  tap(*answers[0]);
  const platform::Rectangle box = slots[1]->getBounds(nullptr);
  // The pointer events are sent directly and nothing waits after them, so the clone can be
  // examined while it still lies exactly on the answer. The point is 5 units inside the corner of
  // the slot.
  runtime.pointerDown(box.x + 5, box.y + 5);
  runtime.pointerUp(box.x + 5, box.y + 5);
  auto clone = slots[1]->answerClone();
  ASSERT_TRUE(clone);
  EXPECT_EQ(exercise->children().back(), clone) << "on top of every child";
  EXPECT_DOUBLE_EQ(clone->x(), answers[0]->x());
  EXPECT_DOUBLE_EQ(clone->y(), answers[0]->y());
  EXPECT_NE(clone, answers[0]->content()) << "a copy, not the answer's own content";
  EXPECT_EQ(clone->currentFrame(), 1);
  // The answer is used up at the match and not at the landing, so it cannot be selected again
  // during the flight.
  EXPECT_TRUE(answers[0]->isDisabled());
  ASSERT_EQ(answers[0]->filters().size(), 1u);
  EXPECT_EQ(answers[0]->filters()[0], VisualUtil::grayscaleFilter()) << "a single-use answer greys";
  // The answer lies above its slot, so a clone under way has a y between the two.
  wait(200);
  EXPECT_GT(clone->y(), answers[0]->y());
  EXPECT_LT(clone->y(), slots[1]->y());
  EXPECT_EQ(clone->currentFrame(), 1) << "frame 1 while it flies";
  // 450 ms after the match the flight is over: the clone sits on the slot, has switched to frame 2
  // and no longer counts as under way.
  wait(250);
  EXPECT_DOUBLE_EQ(clone->x(), slots[1]->x());
  EXPECT_DOUBLE_EQ(clone->y(), slots[1]->y());
  EXPECT_EQ(clone->currentFrame(), 2);
  EXPECT_EQ(exercise->flightsUnderWay(), 0u);
  tap(*slots[1]);
  tap(*answers[0]);
  EXPECT_EQ(exercise->activeAnswer(), nullptr) << "a filled slot and a greyed answer ignore taps";
}

TEST_F(TapTapTest, LastSlotPlaysCompleteAloneSetsTheButtonDownWithoutAnEventAndGreysTheDecoy) {
  ASSERT_TRUE(showTap());
  countPresses();
  place(2, 1);
  place(1, 2);
  place(4, 3);
  EXPECT_EQ(exercise->solutionButton()->state(), ButtonState::UP);
  place(3, 4);
  // Four matches give four sounds: the last one plays complete.mp3 in place of correct.mp3, not
  // after it.
  EXPECT_EQ(sounds.take(), (Names{"correct.mp3", "correct.mp3", "correct.mp3", "complete.mp3"}));
  EXPECT_EQ(exercise->solutionButton()->state(), ButtonState::DOWN);
  EXPECT_EQ(*presses, 0);
  EXPECT_TRUE(answers[4]->isDisabled()) << "the decoy answer greys at completion";
  // The next press clears the exercise for another try.
  pressSolution();
  // This real press is counted, which also proves that the zero above came from a working counter.
  EXPECT_EQ(*presses, 1);
  EXPECT_EQ(exercise->solutionButton()->state(), ButtonState::UP);
  for (const auto& slot : slots) EXPECT_FALSE(slot->isSolved());
  for (const auto& answer : answers) EXPECT_FALSE(answer->isDisabled());
}

TEST_F(TapTapTest, SolutionFillsTheOpenSlotsInSlotOrderSilentlyAndHidingItEmptiesEverySlot) {
  ASSERT_TRUE(showTap());
  place(2, 1);
  // Lets the first match finish and then clears its sound from the journal, so that the later
  // check sees only what the solution plays.
  wait(1000);
  sounds.take();
  tap(*answers[3]);  // selected when the solution is shown
  pressSolution();
  // Slot 1 was filled by hand and keeps its answer. The other three get the answers with their
  // ids: 1, 4 and 3, which makes three flights and not four.
  EXPECT_EQ(slots[0]->answer(), answers[1]) << "a filled slot stays as it is";
  EXPECT_EQ(slots[1]->answer(), answers[0]);
  EXPECT_EQ(slots[2]->answer(), answers[3]);
  EXPECT_EQ(slots[3]->answer(), answers[2]);
  EXPECT_EQ(exercise->flightsUnderWay(), 3u);
  EXPECT_TRUE(answers[4]->isDisabled());
  wait(500);
  EXPECT_EQ(sounds.take(), Names{}) << "the solution flies without sound";
  for (const auto& slot : slots) EXPECT_EQ(slot->answerClone()->currentFrame(), 2);
  EXPECT_EQ(exercise->solutionButton()->state(), ButtonState::DOWN);
  pressSolution();
  for (const auto& slot : slots) {
    EXPECT_FALSE(slot->isSolved());
    EXPECT_TRUE(slot->isActivated());
  }
  for (const auto& answer : answers) {
    EXPECT_FALSE(answer->isDisabled());
    EXPECT_FALSE(answer->isSelected());
    EXPECT_TRUE(answer->filters().empty());
  }
  // A clone becomes a child of the exercise when it flies, so any clone left behind would raise
  // the count above 11.
  EXPECT_EQ(exercise->numChildren(), 11) << "every clone back in its pool, off the display";
  tap(*slots[0]);
  wait(100);
  EXPECT_EQ(sounds.take(), Names{}) << "no answer is selected after the solution went";
}

TEST_F(TapTapTest, DecoySlotIsSolvedFromTheStartRefusesItsOwnIdAndMultiUseAnswersFillSeveralSlots) {
  ASSERT_TRUE(showTap("PageTapDecoySlot"));
  // The decoy counts as solved from the start, so filling the other three slots completes the
  // exercise.
  EXPECT_TRUE(slots[3]->isSolved());
  place(4, 4);
  EXPECT_EQ(sounds.take(), Names{"wrong.mp3"});
  ASSERT_EQ(slots[3]->filters().size(), 1u);
  EXPECT_EQ(slots[3]->filters()[0], VisualUtil::RED_GF);
  // Together with the 500 ms inside place() this is 1600 ms after the refusal, beyond the one
  // second that the glow lasts.
  wait(1100);
  EXPECT_TRUE(slots[3]->filters().empty()) << "the red glow goes after a second";
  place(1, 1);
  EXPECT_FALSE(answers[0]->isDisabled()) << "a multi-use answer stays active";
  EXPECT_TRUE(answers[0]->filters().empty());
  // Answer 1 fills a second slot. Each filled slot needs a clone of its own, or the second flight
  // would take the first slot's clone away.
  place(1, 2);
  EXPECT_NE(slots[0]->answerClone(), slots[1]->answerClone());
  // The third and last real slot. Multi-use answers stay usable up to here, as only completion
  // tells that no slot needs them any more.
  place(2, 3);
  EXPECT_EQ(exercise->solutionButton()->state(), ButtonState::DOWN);
  EXPECT_TRUE(answers[0]->isDisabled()) << "multi-use answers grey at completion";
  EXPECT_FALSE(slots[3]->isActivated()) << "the decoy slot goes inert at completion";
  wait(500);
  EXPECT_EQ(slots[0]->answerClone()->currentFrame(), 2);
}

TEST_F(TapTapTest, LandingChangesNothingUnlessTheSlotStillHoldsThatVeryClone) {
  ASSERT_TRUE(showTap("PageTapDecoySlot"));
  tap(*answers[0]);
  tap(*slots[0]);
  // Both clones are still in the air when their pointers are taken, so each is on frame 1 and a
  // wrongly accepted landing would show as frame 2.
  auto first = slots[0]->answerClone();
  tap(*answers[1]);
  tap(*slots[2]);
  auto other = slots[2]->answerClone();
  // cloneBind() has to compare the clone with the one the slot holds. Slot 1 is solved here, so
  // checking only that it is filled would let this foreign clone through.
  slots[0]->cloneBind(other);  // the landing of another slot's clone
  EXPECT_EQ(other->currentFrame(), 1);
  // Emptying the slot makes its former clone a stranger too, so the late landing below must leave
  // it on frame 1.
  slots[0]->enable();  // emptied: the clone it held lands nowhere
  slots[0]->cloneBind(first);
  EXPECT_EQ(first->currentFrame(), 1);
  wait(500);
  EXPECT_EQ(other->currentFrame(), 2) << "its own slot's landing";
}

TEST_F(TapTapTest, CustomCloneFrameOneLeavesTheLandedCloneOnFrameOne) {
  ASSERT_TRUE(showTap("PageTapDecoySlot"));
  // The record carries the id again because the slot must still match answer 2. Without
  // customCloneFrame a landed clone shows frame 2, as the other tests see.
  slots[2]->setSettings(platform::Value::record({{"id", 2}, {"customCloneFrame", 1}}));
  place(2, 3);
  wait(500);
  EXPECT_EQ(slots[2]->answerClone()->currentFrame(), 1);
}

TEST_F(TapTapTest, RedGlowTimerRestartsSoAnOldTimerNeverRemovesANewerGlow) {
  ASSERT_TRUE(showTap("PageTapDecoySlot"));
  place(4, 4);
  wait(600);
  // Answer 4 is still selected after the refusal, so this tap is a second refusal and lights the
  // glow again. It must still be lit 500 ms later and be gone 1100 ms after this tap.
  tap(*slots[3]);
  wait(500);  // the first timer would have fired by now
  EXPECT_FALSE(slots[3]->filters().empty());
  wait(600);
  EXPECT_TRUE(slots[3]->filters().empty());
}

TEST_F(TapTapTest, SlotSoundsAndGroupSoundsComeBeforeCorrectOrCompleteInTheirOrder) {
  ASSERT_TRUE(showTap("PageTapSounds"));
  // Slot 1 has a sound of its own. It plays first and correct.mp3 follows when it ends, so the
  // 1500 ms leave room for both.
  place(1, 1);
  wait(1500);
  EXPECT_EQ(sounds.take(), (Names{"one.mp3", "correct.mp3"}));
  place(5, 2);  // the slot's ids list: five.mp3 for id 5
  wait(1500);
  EXPECT_EQ(sounds.take(), (Names{"five.mp3", "correct.mp3"}));
  place(3, 3);  // its group is not complete yet
  wait(1500);
  EXPECT_EQ(sounds.take(), Names{"correct.mp3"});
  // Slot 4 completes its group and the whole exercise at once: the group sound comes first, then
  // complete.mp3, and correct.mp3 is left out.
  place(4, 4);
  wait(1500);
  EXPECT_EQ(sounds.take(), (Names{"pair.mp3", "complete.mp3"}));
}

TEST_F(TapTapTest, MuteSilencesOnlyCorrectAndWrong) {
  ASSERT_TRUE(showTap("PageTapSounds"));
  exercise->setIsMute(true);
  // Answer 2 does not fit slot 1, so this would play wrong.mp3 if the exercise were not muted. The
  // sounds of slots and groups and complete.mp3 are still heard.
  place(2, 1);
  place(1, 1);
  place(5, 2);
  place(3, 3);
  wait(1500);
  EXPECT_EQ(sounds.take(), (Names{"one.mp3", "five.mp3"}));
  place(4, 4);
  wait(1500);
  EXPECT_EQ(sounds.take(), (Names{"pair.mp3", "complete.mp3"}));
}

TEST_F(TapTapTest, SolutionPressStopsAPlayingSlotSoundSoItsChainedSoundNeverComes) {
  ASSERT_TRUE(showTap("PageTapSounds"));
  // Played when the press shows the solution; the second press below, which clears the slots, must
  // not play it.
  exercise->soundOnSolutionPress = "solution.mp3";
  tap(*answers[0]);
  tap(*slots[0]);
  // Short enough that one.mp3 is still playing and correct.mp3 has not started. Stopping the first
  // sound must also cancel the one chained to its end.
  wait(100);
  pressSolution();
  wait(1500);
  EXPECT_EQ(sounds.take(), (Names{"one.mp3", "solution.mp3"}));
  pressSolution();
  wait(1500);
  EXPECT_EQ(sounds.take(), Names{}) << "clearing plays nothing";
}

TEST_F(TapTapTest, RefreshDuringAFlightEmptiesTheSlotAtOnceAndTheOldFlightNeverLands) {
  ASSERT_TRUE(showTap("PageTapSounds"));
  place(2, 2);
  auto first = slots[1]->answerClone();
  wait(100);
  gr::vop::zerva::RefreshManager::refreshRequest();
  // Checked without any wait: the refresh empties the slot, takes the clone off the display and
  // returns it to frame 1 synchronously.
  EXPECT_FALSE(slots[1]->isSolved());
  EXPECT_EQ(first->parent(), nullptr);
  EXPECT_EQ(first->currentFrame(), 1);
  EXPECT_EQ(exercise->flightsUnderWay(), 0u);
  // The same slot is filled again from another answer. The old clone must stay detached on frame 1
  // while the new one lands on frame 2, so nothing of the first try may reach the second.
  place(5, 2);
  auto second = slots[1]->answerClone();
  ASSERT_NE(second, first);
  wait(500);
  EXPECT_EQ(first->currentFrame(), 1);
  EXPECT_EQ(first->parent(), nullptr);
  EXPECT_EQ(second->currentFrame(), 2);
  EXPECT_TRUE(answers[1]->filters().empty() && !answers[1]->isDisabled());
}

TEST_F(TapTapTest, RefreshAfterCompletionLeavesTheButtonUpAndEveryPartAtItsStart) {
  ASSERT_TRUE(showTap());
  place(2, 1);
  place(1, 2);
  place(4, 3);
  place(3, 4);
  // The decoy was greyed at completion, so this tap selects nothing, and after the refresh there
  // must be no active answer either.
  tap(*answers[4]);
  gr::vop::zerva::RefreshManager::refreshRequest();
  EXPECT_EQ(exercise->solutionButton()->state(), ButtonState::UP);
  EXPECT_EQ(exercise->activeAnswer(), nullptr);
  for (const auto& slot : slots) EXPECT_FALSE(slot->isSolved());
  for (const auto& answer : answers) EXPECT_TRUE(!answer->isDisabled() && !answer->isSelected());
  EXPECT_EQ(SoundJournal::playing(), Names{}) << "refresh stops the exercise's sounds";
}

TEST_F(TapTapTest, LeavingThePageStopsOnlyItsOwnFlightsAndSoundsAndRunsNoCallbackIntoIt) {
  ASSERT_TRUE(showTap("PageTapSounds"));
  auto elsewhere = std::make_shared<platform::Shape>();
  runtime.stage()->addChild(elsewhere);
  // A two-second animation outside the exercise. It would stop as well if leaving the page cleared
  // all tweens instead of those of the exercise.
  platform::Tweens::main().to(elsewhere, 2, {.x = 500});
  place(1, 1);  // one.mp3, then correct.mp3 at its end
  auto clone = slots[0]->answerClone();
  wait(100);
  const double stoppedAt = clone->y();
  exercise->destroy();
  runtime.stage()->removeChild(page.get());
  // The fixture still holds the exercise and the test holds the clone, so both stay readable after
  // the page is gone.
  page.reset();
  EXPECT_TRUE(platform::Tweens::main().isTweening(elsewhere.get())) << "the rest of the application animates on";
  EXPECT_FALSE(platform::Tweens::main().isTweening(clone.get()));
  // Drops the sounds from before the page was left, so that a chained sound arriving in the next
  // 1500 ms would be the only entry.
  sounds.take();
  wait(1500);
  EXPECT_DOUBLE_EQ(clone->y(), stoppedAt);
  EXPECT_EQ(sounds.take(), Names{});
  EXPECT_EQ(SoundJournal::playing(), Names{});
  EXPECT_GT(elsewhere->x(), 0);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TapTapTest, ListsShorterThanTheChildrenAreReportedAndNothingPastTheirEndIsRead) {
  ASSERT_TRUE(showTap("PageTapShortLists"));
  EXPECT_TRUE(reported("content error")) << "the missing entries are a content error";
  EXPECT_EQ(answers[2]->id(), 0u);
  EXPECT_EQ(slots[3]->id(), 0u);
  // Without an entry, answer 3 and slot 4 both have id 0. Equal ids would normally match, so the
  // refusal shows that 0 means no id and fits nothing.
  place(3, 4);
  EXPECT_EQ(sounds.take(), Names{"wrong.mp3"});
  // Settings that arrive later are applied as they arrive.
  exercise->setSlotsSettings(platform::Value::List{platform::Value::record({{"id", 1}}), platform::Value::record({{"id", 2}}),
                                                   platform::Value::record({{"id", 3}}), platform::Value::record({{"id", 4}})});
  exercise->setAnswersSettings(platform::Value::List{platform::Value::record({{"id", 1}}), platform::Value::record({{"id", 2}}),
                                                     platform::Value::record({{"id", 3}}), platform::Value::record({{"id", 4}}),
                                                     platform::Value::record({{"id", 4}})});
  EXPECT_EQ(slots[3]->id(), 4u);
  EXPECT_EQ(answers[2]->id(), 3u);
  // Answer 3 is still selected from the refusal and now has id 3, so tapping the slot of id 3 is
  // enough to match. The late settings therefore apply without a new selection.
  tap(*slots[2]);
  EXPECT_EQ(sounds.take(), Names{"correct.mp3"});
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TapTapTest, WithoutASolutionButtonTheExerciseStillKnowsWhenItIsComplete) {
  ASSERT_TRUE(showTap("PageTapBare"));
  EXPECT_EQ(exercise->solutionButton(), nullptr);
  tap(*answers[1]);
  EXPECT_EQ(sounds.take(), Names{"two.mp3"}) << "an answer with a sound plays it when selected";
  tap(*slots[1]);
  // The second match fills the last open slot, so it adds complete.mp3 and no second correct.mp3.
  place(1, 1);
  wait(100);
  EXPECT_EQ(sounds.take(), (Names{"correct.mp3", "complete.mp3"}));
  // With no button to show it, completion is read from the return value, which is true once all
  // slots are solved.
  EXPECT_TRUE(exercise->solvableUpdated(*slots[0]));
}

}  // namespace
}  // namespace tavrin::testing
