// The listen-read-choose exercise on pages placed as the content places them: the configuration,
// the slide of a right word and the fade of the other, the word and sentence sounds, the wrong
// sound, the solution, refresh, malformed content, and settings that reach a sentence or pair
// set up after the exercise.
#include <gtest/gtest.h>

#include <cmath>

#include "LibraryExerciseTestSupport.h"
#include "app/containers/exercises/listenreadchoose/LRCPair.h"
#include "app/containers/exercises/listenreadchoose/LRCSentence.h"
#include "app/containers/exercises/listenreadchoose/ListenReadChoose.h"
#include "app/display/components/buttons/SolutionButton.h"
#include "app/display/components/buttons/SoundButton.h"
#include "app/library/Library.h"
#include "core/enum/ButtonState.h"
#include "platform/reflect/Json.h"
#include "platform/text/TextField.h"

namespace tavrin::testing {
namespace {

using gr::vop::ButtonState;
using platform::TextAlign;
using platform::TextField;
using platform::TimelineClip;

// Fixture for the listen-read-choose pages. showExercise() flattens the pairs of all sentences
// into one list, and the helpers address words by pair index and by word index 0 or 1. On the
// standard page pairs 0 and 1 belong to the first sentence and pair 2 to the second, which decides
// in the tests below when a sentence counts as solved.
class ListenReadChooseTest : public LibraryExerciseTest {
 protected:
  void SetUp() override {
    LibraryExerciseTest::SetUp();
    // These sounds belong to the module and not to the configuration of the exercise.
    // sentence1.mp3 is what the first sentence plays once its last word has been heard to the end.
    giveModuleSounds({"sentence1.mp3", "sentence2.mp3"});
  }

  std::shared_ptr<ListenReadChoose> showExercise(std::string_view symbol = "PageLRC") {
    exercise = show<ListenReadChoose>(symbol);
    // Emptied before the null check, so that a page that fails to show does not leave the pairs of
    // an earlier one behind.
    pairs.clear();
    if (!exercise) return nullptr;
    // EXPECT is needed here, as the fatal ASSERT macros contain a plain return and do not compile
    // in a function that returns a value.
    EXPECT_TRUE(exercise->componentsInitialised());
    for (const auto& sentence : exercise->sentences()) {
      for (const auto& pair : sentence->pairs()) pairs.push_back(pair);
    }
    return exercise;
  }
  std::shared_ptr<TimelineClip> choice(std::size_t pair, int index) const {
    return pairs[pair]->choices()[static_cast<std::size_t>(index)];
  }
  // The text field must be the first child of the word clip, the same rule the component applies
  // when it accepts a pair. For another child the cast gives null, so this is meant for words that
  // are drawn correctly.
  static std::shared_ptr<TextField> textOf(const std::shared_ptr<TimelineClip>& clip) {
    return std::dynamic_pointer_cast<TextField>(clip->getChildAt(0));
  }
  static TextAlign alignOf(const std::shared_ptr<TimelineClip>& clip) {
    // No test expects Justify, so a text format without an alignment fails the comparison and
    // cannot pass by accident.
    return textOf(clip)->getTextFormat().align.value_or(TextAlign::Justify);
  }
  // Goes pair by pair, first word before second, which is also the order in which the
  // configuration names them.
  std::vector<std::string> texts() const {
    std::vector<std::string> seen;
    for (const auto& pair : pairs) {
      for (const auto& clip : pair->choices()) seen.push_back(textOf(clip)->text());
    }
    return seen;
  }
  /** Whether each word of each pair reacts, pair by pair. */
  std::vector<bool> active() const {
    std::vector<bool> seen;
    for (const auto& pair : pairs) {
      for (int i = 0; i < 2; ++i) seen.push_back(pair->isActive(i));
    }
    return seen;
  }
  /** Every word back where it was drawn: the first of a pair at y 0, the second at y 60, x 0. */
  void expectAtRest() const {
    // Checks the complete rest state, since a word can be back in place and still be inert,
    // invisible or without its hand cursor. Tests use it after set-up, after a refresh and after
    // the press that clears a solution.
    for (std::size_t p = 0; p < pairs.size(); ++p) {
      for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE("pair " + std::to_string(p) + " word " + std::to_string(i));
        const auto clip = choice(p, i);
        EXPECT_DOUBLE_EQ(clip->x(), 0);
        EXPECT_DOUBLE_EQ(clip->y(), 60.0 * i);
        EXPECT_DOUBLE_EQ(clip->alpha(), 1);
        EXPECT_TRUE(clip->visible());
        EXPECT_EQ(alignOf(clip), TextAlign::Center);
        EXPECT_TRUE(pairs[p]->isActive(i));
        EXPECT_TRUE(clip->showsHandCursor());
        // Correct positions alone are not enough: a tween left running would carry the word away
        // again on the next frame.
        EXPECT_FALSE(platform::Tweens::main().isTweening(clip));
      }
      EXPECT_FALSE(pairs[p]->isSolved);
    }
  }

  std::shared_ptr<ListenReadChoose> exercise;
  std::vector<std::shared_ptr<LRCPair>> pairs;
};

// Quadratic ease-out, fast at first and slow at the end: t = 0.5 gives 0.5 * 1.5 = 0.75. Values
// from 1 upwards are held at 1, because past the end of the slide the formula would fall again.
double quadOut(double t) { return t >= 1 ? 1 : t * (2 - t); }

TEST_F(ListenReadChooseTest, ConfigurationFillsEachSentencesPairsInChildOrderAndEveryWordReacts) {
  ASSERT_TRUE(showExercise());
  ASSERT_EQ(exercise->sentences().size(), 2u);
  EXPECT_EQ(exercise->solvables().size(), 2u);
  EXPECT_EQ(exercise->sentences()[0]->pairs().size(), 2u);
  EXPECT_EQ(exercise->sentences()[1]->pairs().size(), 1u);
  EXPECT_EQ(exercise->sentences()[1]->id(), 1);
  ASSERT_EQ(pairs.size(), 3u);
  // Six texts for three pairs: "one" and "two" fill the first pair, and so on through both
  // sentences. Config entries are matched to sentences by position and, inside an entry, to pairs
  // by position.
  EXPECT_EQ(texts(), (std::vector<std::string>{"one", "two", "three", "four", "five", "pair"}));
  EXPECT_EQ(pairs[0]->correct(), 0);
  EXPECT_EQ(pairs[1]->correct(), 1);
  EXPECT_EQ(pairs[1]->word(), "four");
  EXPECT_EQ(pairs[0]->alignment(), "LEFT") << "align is read in any case";
  EXPECT_EQ(pairs[1]->alignment(), "RIGHT");
  ASSERT_NE(exercise->soundButton(), nullptr);
  expectAtRest();
  EXPECT_TRUE(reports.empty()) << reports.front();
}

// One right word to tap: its pair, its index in the pair, and the direction in which it is first
// shifted. sign is 1 for a word aligned left, -1 for one aligned right and 0 for a centred one.
struct SlideCase {
  const char* name;
  std::size_t pair;
  int right;
  int sign;
  TextAlign align;
  const char* word;
};

class RightWordSlide : public ListenReadChooseTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(RightWordSlide, StartsWhereTheCentredWordStoodAndSlidesToItsSideOfTheGapThenSaysIt) {
  const SlideCase& c = GetParam();
  ASSERT_TRUE(showExercise());
  const auto right = choice(c.pair, c.right);
  const auto other = choice(c.pair, 1 - c.right);
  // Read before the tap, because the bounds below need the place where the slide began.
  const double startY = right->y();
  tap(*right);
  // Taken after the tap, and the waits below are reckoned from it, so the checks do not depend on
  // how much time the tap itself uses.
  const double start = runtime.now();
  EXPECT_TRUE(pairs[c.pair]->isSolved) << "counted before anything moves";
  EXPECT_FALSE(pairs[c.pair]->isActive(c.right));
  EXPECT_FALSE(pairs[c.pair]->isActive(1 - c.right)) << "the other word no longer reacts";
  EXPECT_FALSE(right->showsHandCursor() || other->showsHandCursor());
  EXPECT_EQ(alignOf(right), c.align);
  const auto text = textOf(right);
  // The alignment changes at once, so the clip is shifted to keep the letters where the centred
  // word stood. For a box 140 wide with text 60 wide the shift is (140 - 60) / 2 - 2 = 38: +38
  // when aligned left, -38 when aligned right, and 0 when centred. The slide then brings x back to
  // 0.
  const double shift = c.sign * ((text->width() - text->textWidth()) / 2 - 2);
  // An unmeasured text of width 0 would give a shift that looks plausible but proves nothing.
  EXPECT_NE(text->textWidth(), 0);
  // The slide may already have advanced a little when the tap returns, hence the margin of a
  // tenth. The tiny constant covers the centred case, where the shift and so the margin are 0.
  EXPECT_NEAR(right->x(), shift, std::abs(shift) * 0.1 + 1e-9) << "just after the tap";
  // Waits until 150 ms after the start, half of the 300 ms slide, whatever time has already gone
  // by.
  wait(start + 150 - runtime.now());
  const double elapsed = runtime.now() - start;
  // Tweens move frame by frame, so the position shown can be up to one frame old. The two values
  // are the eased progress one frame ago and now; at exactly 150 ms the later one is 0.75.
  const double lo = quadOut((elapsed - FRAME_MS) / 300), hi = quadOut(elapsed / 300);
  // The word moves up and its y falls, so the larger progress gives the lower bound and the
  // smaller progress the upper one.
  EXPECT_GE(right->y(), startY + (LRCPair::GAP_Y - startY) * hi - 1e-9);
  EXPECT_LE(right->y(), startY + (LRCPair::GAP_Y - startY) * lo + 1e-9);
  EXPECT_GT(other->alpha(), 0);
  EXPECT_LT(other->alpha(), 1);
  EXPECT_EQ(sounds.take(), Names{}) << "the word is said when the slide ends";
  // One frame more than the 300 ms of the slide, so that the last update and the sound that
  // follows it have happened.
  wait(start + 300 + FRAME_MS - runtime.now());
  EXPECT_DOUBLE_EQ(right->x(), 0);
  EXPECT_DOUBLE_EQ(right->y(), LRCPair::GAP_Y);
  EXPECT_DOUBLE_EQ(other->alpha(), 0);
  // Alpha 0 alone is not the end state; the faded word is also made invisible.
  EXPECT_FALSE(other->visible());
  EXPECT_EQ(sounds.take(), Names{c.word});
  // Both words are tapped, as either could still play something: wrong.mp3 from the other, or its
  // own sound from the right one.
  tap(*other);
  tap(*right);
  EXPECT_EQ(sounds.take(), Names{}) << "neither word reacts any more";
}

// The right words are index 0 of pair 0, index 1 of pair 1 and index 1 of pair 2. The last pair
// has no align setting, so its sign is 0 and it moves straight up.
INSTANTIATE_TEST_SUITE_P(
    ListenReadChoose, RightWordSlide,
    ::testing::Values(SlideCase{"LeftInLowerCase", 0, 0, 1, TextAlign::Left, "one.mp3"},
                      SlideCase{"Right", 1, 1, -1, TextAlign::Right, "four.mp3"},
                      SlideCase{"WithoutAlignStraightUpCentred", 2, 1, 0, TextAlign::Center, "pair.mp3"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListenReadChooseTest, WrongWordPlaysWrongOverThePlayingSoundAndStaysActive) {
  ASSERT_TRUE(showExercise());
  tap(*exercise->soundButton());
  EXPECT_EQ(sounds.take(), Names{"solution.mp3"});
  tap(*choice(0, 1));
  EXPECT_EQ(sounds.take(), Names{"wrong.mp3"});
  // The wrong sound is laid over the recording; starting it must not stop what the sound button
  // has begun.
  EXPECT_EQ(SoundJournal::playing(), (Names{"solution.mp3", "wrong.mp3"})) << "the recording goes on";
  EXPECT_FALSE(pairs[0]->isSolved);
  EXPECT_TRUE(pairs[0]->isActive(1));
  EXPECT_DOUBLE_EQ(choice(0, 1)->y(), 60);
  EXPECT_EQ(exercise->solutionButton()->state(), ButtonState::UP);
}

TEST_F(ListenReadChooseTest, SentenceSoundFollowsTheWordThatCompletesItOnlyWhenHeardToItsEnd) {
  ASSERT_TRUE(showExercise());
  // Solves pair 0, while pair 1 of the same sentence stays open, so no sentence sound may follow
  // its word.
  tap(*choice(0, 0));
  wait(1500);
  EXPECT_EQ(sounds.take(), Names{"one.mp3"}) << "the first sentence still has a gap";
  tap(*choice(2, 1));
  // 400 ms covers the 300 ms slide and lets pair.mp3 start but not finish. Pressing the sound
  // button next cuts it off, although its sentence is already solved.
  wait(400);
  EXPECT_EQ(sounds.take(), Names{"pair.mp3"});
  tap(*exercise->soundButton());
  wait(1500);
  EXPECT_EQ(sounds.take(), Names{"solution.mp3"}) << "a word cut off brings no sentence sound";
  tap(*choice(1, 1));
  wait(1500);
  // Pair 1 closes the last gap of the first sentence, and this time the word is left to end, so
  // sentence1.mp3 comes after it.
  EXPECT_EQ(sounds.take(), (Names{"four.mp3", "sentence1.mp3"}));
  // Completion depends on the solved pairs and not on the sounds: the second sentence counts
  // although its sentence sound was never played.
  EXPECT_EQ(exercise->solutionButton()->state(), ButtonState::DOWN) << "every sentence solved";
  tap(*exercise->solutionButton());
  EXPECT_EQ(exercise->solutionButton()->state(), ButtonState::UP);
  expectAtRest();
  EXPECT_FALSE(exercise->sentences()[0]->isSolved());
}

TEST_F(ListenReadChooseTest, SolutionPlacesEveryRightWordAtOnceAndPlaysTheRecordingTheNextPressClears) {
  ASSERT_TRUE(showExercise());
  tap(*choice(0, 0));
  // The slide of pair 0 is still under way, so the solution has to cut it short and put the word
  // at its end position.
  wait(100);
  tap(*exercise->solutionButton());
  EXPECT_EQ(exercise->solutionButton()->state(), ButtonState::DOWN);
  // The index of the right word in each pair, as the configuration of this page gives it.
  const int rights[] = {0, 1, 1};
  for (std::size_t p = 0; p < pairs.size(); ++p) {
    SCOPED_TRACE("pair " + std::to_string(p));
    const auto right = choice(p, rights[p]);
    EXPECT_DOUBLE_EQ(right->x(), 0);
    EXPECT_DOUBLE_EQ(right->y(), LRCPair::GAP_Y);
    EXPECT_FALSE(platform::Tweens::main().isTweening(right)) << "no slide";
    EXPECT_FALSE(choice(p, 1 - rights[p])->visible());
    EXPECT_FALSE(pairs[p]->isActive(0) || pairs[p]->isActive(1));
  }
  EXPECT_EQ(alignOf(choice(0, 0)), TextAlign::Left);
  EXPECT_EQ(alignOf(choice(1, 1)), TextAlign::Right);
  // Pair 0 is solved by the tap and not by the solution; pair 1, only placed by the solution,
  // shows that placing a word does not count as solving.
  EXPECT_TRUE(pairs[0]->isSolved);
  EXPECT_FALSE(pairs[1]->isSolved) << "the solved states stay as they were";
  // Twice the length of a slide, so the word sound of the slide that was cut would have been heard
  // by now.
  wait(600);
  EXPECT_EQ(sounds.take(), Names{"solution.mp3"}) << "the cut slide says no word";
  tap(*exercise->solutionButton());
  EXPECT_EQ(exercise->solutionButton()->state(), ButtonState::UP);
  expectAtRest();
}

TEST_F(ListenReadChooseTest, RefreshDuringASlideLeavesNoTweenRunningAndEveryWordActiveWhereItWasDrawn) {
  ASSERT_TRUE(showExercise());
  tap(*choice(1, 1));
  // Two pairs are sliding at once, so the refresh has to reset more than the pair tapped last.
  tap(*choice(0, 0));
  wait(100);
  gr::vop::zerva::RefreshManager::refreshRequest();
  expectAtRest();
  EXPECT_EQ(exercise->solutionButton()->state(), ButtonState::UP);
  // Well past the end of both slides, when a callback still pending would have said a word.
  wait(1500);
  EXPECT_EQ(sounds.take(), Names{}) << "no word is said after the refresh";
  tap(*choice(0, 0));
  EXPECT_TRUE(pairs[0]->isSolved);
}

TEST_F(ListenReadChooseTest, RefreshAndDestroyOfAPairStopOnlyItsOwnTweens) {
  ASSERT_TRUE(showExercise());
  auto elsewhere = std::make_shared<platform::Shape>();
  runtime.stage()->addChild(elsewhere);
  // A tween that no pair owns, running for 2 seconds on the same shared tween engine. It would
  // vanish if a pair stopped everything and not just the tweens of its own words.
  platform::Tweens::main().to(elsewhere, 2, {.x = 100});
  tap(*choice(1, 1));
  pairs[0]->refresh();
  EXPECT_TRUE(platform::Tweens::main().isTweening(elsewhere));
  EXPECT_TRUE(platform::Tweens::main().isTweening(choice(1, 1))) << "another pair's slide goes on";
  pairs[0]->destroy();
  EXPECT_TRUE(platform::Tweens::main().isTweening(elsewhere));
  EXPECT_TRUE(platform::Tweens::main().isTweening(choice(1, 1)));
  // The counterpart to the checks above: the pair that owns the slide does stop it, while the
  // foreign tween still runs.
  pairs[1]->refresh();
  EXPECT_FALSE(platform::Tweens::main().isTweening(choice(1, 1)));
  EXPECT_TRUE(platform::Tweens::main().isTweening(elsewhere));
}

// config holds one text per sentence. Inside a text "|" separates pairs, and the four fields of a
// pair are the first word, the second word, the index of the right word and the word to say.
// configured tells for each pair, across both sentences, whether it should accept its part.
struct ConfigCase {
  const char* name;
  std::vector<std::string> config;
  std::vector<bool> configured;
  const char* logged;
};

class MalformedConfig : public ListenReadChooseTest, public ::testing::WithParamInterface<ConfigCase> {};

TEST_P(MalformedConfig, IsAContentErrorAndLeavesTheUnconfiguredPairsInert) {
  const ConfigCase& c = GetParam();
  // This page brings no configuration of its own, so whatever the pairs hold comes from the
  // setConfig() call below.
  ASSERT_TRUE(showExercise("PageLRCWithoutConfig"));
  platform::Value::List config;
  for (const auto& text : c.config) config.emplace_back(text);
  exercise->setConfig(config);
  EXPECT_TRUE(reported(c.logged)) << c.logged << " in " << ::testing::PrintToString(reports);
  std::vector<bool> configured;
  for (const auto& pair : pairs) configured.push_back(pair->isConfigured());
  EXPECT_EQ(configured, c.configured);
  for (std::size_t p = 0; p < pairs.size(); ++p) {
    // Configured pairs are left alone: tapping them would solve one or play wrong.mp3, and the
    // silence expected below would no longer speak for the inert ones.
    if (c.configured[p]) continue;
    tap(*choice(p, 0));
    tap(*choice(p, 1));
    EXPECT_FALSE(pairs[p]->isSolved) << "pair " << p;
  }
  wait(500);
  EXPECT_EQ(sounds.take(), Names{}) << "an inert pair plays nothing";
  // The solution also passes over pairs that have no right word to place, and it must do so
  // without raising an error.
  tap(*exercise->solutionButton());
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// A bad part disables just the pair it belongs to. In "one,two,0|three,four,1,four" the first pair
// has three fields and stays inert, while the second works. An index must be a whole 0 or 1, so
// "1.5" is refused and not read as 1. When there are too few parts or texts, those present are
// still applied from the front: one part for two pairs gives true, false.
INSTANTIATE_TEST_SUITE_P(
    ListenReadChoose, MalformedConfig,
    ::testing::Values(
        ConfigCase{"ThreeFields", {"one,two,0|three,four,1,four", "five,pair,1,pair"}, {false, true, true}, "fields, not 4"},
        ConfigCase{"IndexNotANumber", {"one,two,x,one|three,four,1,four", "five,pair,1,pair"}, {false, true, true},
                   "is not 0 or 1"},
        ConfigCase{"IndexPartlyANumber", {"one,two,1.5,one|three,four,1,four", "five,pair,1,pair"},
                   {false, true, true}, "is not 0 or 1"},
        ConfigCase{"IndexOutOfRange", {"one,two,0,one|three,four,2,four", "five,pair,-1,pair"}, {true, false, false},
                   "is not 0 or 1"},
        ConfigCase{"FewerPairSpecsThanPairs", {"one,two,0,one", "five,pair,1,pair"}, {true, false, true},
                   "has 1 pair settings for 2 pairs"},
        ConfigCase{"FewerTextsThanSentences", {"one,two,0,one|three,four,1,four"}, {true, true, false},
                   "config has 1 entries for 2 sentences"},
        ConfigCase{"EmptyList", {}, {false, false, false}, "config has 0 entries for 2 sentences"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListenReadChooseTest, MalformedConfigurationReplacingAGoodOneLeavesThePairInert) {
  ASSERT_TRUE(showExercise());
  // Two fields in place of four. The pair must drop its earlier good settings and not go on with
  // the old words.
  pairs[0]->setConfig("one,two");
  EXPECT_FALSE(pairs[0]->isConfigured());
  EXPECT_FALSE(pairs[0]->isActive(0) || pairs[0]->isActive(1));
  EXPECT_FALSE(choice(0, 0)->showsHandCursor());
  tap(*choice(0, 0));
  EXPECT_FALSE(pairs[0]->isSolved);
  // The right word moves from index 0 to index 1 here, so the new settings replace the old ones
  // completely.
  pairs[0]->setConfig("six,one,1,one");
  EXPECT_EQ(textOf(choice(0, 0))->text(), "six");
  EXPECT_TRUE(pairs[0]->isActive(0) && pairs[0]->isActive(1)) << "a good one later brings it back";
}

TEST_F(ListenReadChooseTest, PairNotDrawnAsTwoWordsWithTextFieldsIsLoggedAndInertBesideAWorkingOne) {
  ASSERT_TRUE(showExercise("PageLRCBadPairs"));
  ASSERT_EQ(pairs.size(), 3u);
  EXPECT_TRUE(reported("has 3 words, not 2")) << ::testing::PrintToString(reports);
  EXPECT_TRUE(reported("has no text field as its first child"));
  // A pair that is refused exposes no words at all, so code that walks choices() passes over it
  // without a special case.
  EXPECT_TRUE(pairs[0]->choices().empty());
  EXPECT_TRUE(pairs[1]->choices().empty());
  // Taps something that really is drawn in the refused pair, as choices() offers nothing to tap
  // there.
  auto drawn = std::dynamic_pointer_cast<platform::Container>(pairs[0]->getChildAt(0));
  ASSERT_NE(drawn, nullptr);
  tap(*drawn);
  // Two presses, one to show the solution and one to clear it, so that both paths run over the
  // refused pairs.
  tap(*exercise->solutionButton());
  tap(*exercise->solutionButton());
  EXPECT_TRUE(errors.empty()) << errors.front();
  tap(*choice(2, 0));
  EXPECT_TRUE(pairs[2]->isSolved) << "the well-drawn pair works";
}

TEST_F(ListenReadChooseTest, AlignGivenAfterSetUpTakesEffectAtTheNextPlacing) {
  ASSERT_TRUE(showExercise());
  // Pair 2 has no alignment on the page. Given here, it shows first when the word is placed, and
  // in mixed case, as the setting is read in any case.
  pairs[2]->setAlign("Right");
  tap(*choice(2, 1));
  EXPECT_EQ(alignOf(choice(2, 1)), TextAlign::Right);
  // A word aligned to the right starts with a negative shift, the case of sign -1 in the slide
  // test above.
  EXPECT_LT(choice(2, 1)->x(), 0) << "shifted to where the centred word stood";
}

/** Components made as the registry makes them, each set up by hand, so that the order in which
 *  they start is the test's. */
class LateSetUp : public ListenReadChooseTest {
 protected:
  template <class T>
  static std::shared_ptr<T> make(const char* className) {
    // Creation goes through the class space by name, as for a placed symbol. An unknown or
    // different class makes the cast give null, which the caller has to check.
    return std::dynamic_pointer_cast<T>(platform::ClassSpace::application()->create(className));
  }
  // Builds the least a pair accepts as a word: a clip whose first child is a text field. The box
  // needs a real width, since the slide computes its shift from it.
  static std::shared_ptr<TimelineClip> word() {
    auto clip = std::make_shared<TimelineClip>();
    auto text = std::make_shared<TextField>();
    text->setBoxSize(140, 40);
    text->setText("word");
    clip->addChild(text);
    return clip;
  }
};

TEST_F(LateSetUp, SentenceAndPairStartingAfterTheExerciseStillTakeItsConfigurationAndReact) {
  auto lrc = make<ListenReadChoose>(Library::LISTEN_READ_CHOOSE);
  auto sentence = make<LRCSentence>(Library::LISTEN_READ_CHOOSE_SENTENCE);
  auto pair = make<LRCPair>(Library::LISTEN_READ_CHOOSE_PAIR);
  ASSERT_TRUE(lrc && sentence && pair);
  // The configuration arrives while the exercise has no sentence yet, so it must be kept and
  // handed on as the parts appear.
  lrc->initWithParams(platform::parseJson(R"({"config": ["one,two,1,two"], "masterAudio": "solution.mp3"})"));
  runtime.stage()->addChild(lrc);
  lrc->addChildren({sentence});
  // The exercise counts as set up with a sentence that has no pairs, so the pair added next really
  // is late.
  EXPECT_TRUE(lrc->componentsInitialised());
  EXPECT_EQ(lrc->sentences().size(), 1u);
  sentence->addChildren({pair});
  EXPECT_EQ(sentence->pairs().size(), 1u);
  pair->initWithParams(platform::parseJson(R"({"align": "LEFT"})"));
  // The pair needs its two words before it can be set up. From here the kept texts "one" and "two"
  // reach it, replacing the "word" both clips were made with.
  pair->addChildren({word(), word()});
  ASSERT_EQ(pair->choices().size(), 2u);
  EXPECT_EQ(textOf(pair->choices()[0])->text(), "one");
  EXPECT_EQ(textOf(pair->choices()[1])->text(), "two");
  EXPECT_TRUE(pair->isActive(0) && pair->isActive(1)) << "the exercise's reset reached the late pair";
  tap(*pair->choices()[1]);
  EXPECT_TRUE(pair->isSolved);
  // The sentence has this one pair, so solving the pair solves the sentence too.
  EXPECT_TRUE(sentence->isSolved());
  EXPECT_EQ(alignOf(pair->choices()[1]), TextAlign::Left);
  wait(400);
  EXPECT_EQ(sounds.take(), Names{"two.mp3"});
  // This exercise was put on the stage by hand and not through a page, so the test takes it off
  // and destroys it itself.
  runtime.stage()->removeChild(lrc.get());
  lrc->destroy();
}

}  // namespace
}  // namespace tavrin::testing
