// The tap exercise on a four-slot page with a decoy card: a tap on an answer or a slot handled and
// the next frame drawn, and each frame of a clone's flight drawn. The listen-read-choose page of
// two sentences: a tap on a right word and the next frame, and each frame of its slide and the
// other word's fade. The fill-in page of two sentences: a character typed into a blank and the
// next frame, and a press of the check button (marking every sentence, then opening them again)
// and the next frame. Target: 4 ms each.
//
// The pages are the end-to-end tests' own, each put on a stage with the application's classes and
// the library's artwork, its sounds played from a temporary assets folder. Times are wall-clock;
// the runtime's clock is virtual and moves one frame per measured step.
#include <memory>
#include <vector>

#include "ExercisePage.h"
#include "app/containers/exercises/fillin/FIExercise.h"
#include "app/containers/exercises/fillin/FISentence.h"
#include "app/containers/exercises/fillin/FITFManager.h"
#include "app/containers/exercises/listenreadchoose/LRCPair.h"
#include "app/containers/exercises/listenreadchoose/LRCSentence.h"
#include "app/containers/exercises/listenreadchoose/ListenReadChoose.h"
#include "app/containers/exercises/tap/TapAnswer.h"
#include "app/containers/exercises/tap/TapSlot.h"
#include "app/containers/exercises/tap/TapTap.h"
#include "app/display/components/buttons/CheckButton.h"

namespace {

using bench::measure;
constexpr const char* MODULE_PATH = "externalSWF/{Unit 5}/Activity 2/root.svg";

/** The tap page on a stage, with one frame drawn. */
class TapPage : public bench::ExercisePage {
 public:
  TapPage()
      : ExercisePage(bench::source("tests/e2e-app/data/tree/externalSWF/{Unit 5}/Activity 2/root.svg"), "Page1__Un5Ac2",
                     MODULE_PATH),
        exercise(find<tavrin::TapTap>()) {
    if (exercise) {
      answers = exercise->answers();
      slots = exercise->slots();
    }
  }

  bool ready() const { return exercise && answers.size() == 5 && slots.size() == 4; }
  /** Every slot emptied, every answer back, the flights over. */
  void startOver() { refresh(12); }

  std::shared_ptr<tavrin::TapTap> exercise;
  std::vector<std::shared_ptr<tavrin::TapAnswer>> answers;
  std::vector<std::shared_ptr<tavrin::TapSlot>> slots;
};

constexpr const char* NOT_SET_UP = "the tap page did not set up";

// 1. A tap on an answer (selecting it, then the next time deselecting it) and the next frame.
void BM_TapAnswerAndDrawFrame(benchmark::State& state) {
  TapPage page;
  measure(state, page.ready(), NOT_SET_UP, [] {}, [&page] {
    page.tap(*page.answers[1]);
    page.frame();
  });
}
BENCHMARK(BM_TapAnswerAndDrawFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// 2. A tap on a slot with an answer selected, and the next frame: a refusal (arg 0) or a match
// that sends a clone flying (arg 1).
void BM_TapSlotAndDrawFrame(benchmark::State& state) {
  const bool match = state.range(0) != 0;
  TapPage page;
  measure(
      state, page.ready(), NOT_SET_UP,
      [&page] {
        page.startOver();
        page.tap(*page.answers[0]);
        page.frame();
      },
      [&page, match] {
        page.tap(*page.slots[match ? 1 : 0]);  // the cat's slot takes the first card
        page.frame();
      });
}
BENCHMARK(BM_TapSlotAndDrawFrame)->ArgName("match")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// 3. One frame of a clone's flight drawn, with four clones in the air (as when the solution fills
// the page, the most that fly at once); the flights start again once they have landed.
void BM_CloneFlightFrame(benchmark::State& state) {
  TapPage page;
  int framesLeft = 0;
  measure(
      state, page.ready(), NOT_SET_UP,
      [&page, &framesLeft] {
        if (framesLeft > 0) return;
        page.startOver();
        const std::size_t answerOfSlot[] = {1, 0, 3, 2};
        for (std::size_t i = 0; i < page.slots.size(); ++i) {
          page.tap(*page.answers[answerOfSlot[i]]);
          page.tap(*page.slots[i]);
        }
        framesLeft = 9;  // 0.4 s at 24 frames per second
      },
      [&page, &framesLeft] {
        page.frame();
        --framesLeft;
      });
}
BENCHMARK(BM_CloneFlightFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

/** The listen-read-choose page on a stage, with one frame drawn. */
class ListenReadChoosePage : public bench::ExercisePage {
 public:
  ListenReadChoosePage()
      : ExercisePage(bench::source("tests/e2e-app/data/tree/externalSWF/{Unit 5}/Activity 8/root.svg"),
                     "Page1__Un5Ac8", "externalSWF/{Unit 5}/Activity 8/root.svg"),
        exercise(find<tavrin::ListenReadChoose>()) {
    if (!exercise) return;
    for (const auto& sentence : exercise->sentences()) {
      for (const auto& pair : sentence->pairs()) pairs.push_back(pair);
    }
  }

  bool ready() const { return exercise && pairs.size() == 3 && pairs[0]->choices().size() == 2; }
  /** The first sentence's first gap: its right word, "cat". */
  const platform::DisplayObject& rightWord() const { return *pairs[0]->choices()[0]; }

  std::shared_ptr<tavrin::ListenReadChoose> exercise;
  std::vector<std::shared_ptr<tavrin::LRCPair>> pairs;
};

constexpr const char* LRC_NOT_SET_UP = "the listen-read-choose page did not set up";

// 4. A tap on a right word, which starts its slide and the other word's fade, and the next frame.
void BM_ListenReadChooseRightWordAndDrawFrame(benchmark::State& state) {
  ListenReadChoosePage page;
  measure(
      state, page.ready(), LRC_NOT_SET_UP, [&page] { page.refresh(1); },
      [&page] {
        page.tap(page.rightWord());
        page.frame();
      });
}
BENCHMARK(BM_ListenReadChooseRightWordAndDrawFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// 5. One frame of a word's slide into its gap drawn; the slide starts again once it has ended.
void BM_ListenReadChooseSlideFrame(benchmark::State& state) {
  ListenReadChoosePage page;
  int framesLeft = 0;
  measure(
      state, page.ready(), LRC_NOT_SET_UP,
      [&page, &framesLeft] {
        if (framesLeft > 0) return;
        page.refresh(1);
        page.tap(page.rightWord());
        framesLeft = 7;  // 0.3 s at 24 frames per second
      },
      [&page, &framesLeft] {
        page.frame();
        --framesLeft;
      });
}
BENCHMARK(BM_ListenReadChooseSlideFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

/** The fill-in page on a stage, with one frame drawn. */
class FillInPage : public bench::ExercisePage {
 public:
  FillInPage()
      : ExercisePage(bench::source("tests/e2e-app/data/tree/externalSWF/{Unit 5}/Activity 7/root.svg"),
                     "Page1__Un5Ac7", "externalSWF/{Unit 5}/Activity 7/root.svg"),
        exercise(find<tavrin::FIExercise>()) {
    if (exercise) sentences = exercise->sentences();
  }

  bool ready() const { return exercise && exercise->checkButton() && sentences.size() == 2; }
  tavrin::FITFManager& firstBlank() const { return *sentences[0]->fields()[0]; }

  std::shared_ptr<tavrin::FIExercise> exercise;
  std::vector<std::shared_ptr<tavrin::FISentence>> sentences;
};

constexpr const char* FILL_IN_NOT_SET_UP = "the fill-in page did not set up";

// 6. A character typed on the device's keyboard into the focused first blank, and the next frame;
// the blank is emptied (untimed) once it holds a long word.
void BM_FillInCharacterAndDrawFrame(benchmark::State& state) {
  FillInPage page;
  bool ready = page.ready();
  if (ready) {
    page.tap(*page.firstBlank().field());
    page.runtime.textInput("a");
    page.frame();
    ready = page.firstBlank().text() == "a";
  }
  measure(
      state, ready, "the fill-in page did not set up or its first blank takes no typing",
      [&page] {
        if (page.firstBlank().text().size() >= 12) page.firstBlank().clear();
      },
      [&page] {
        page.runtime.textInput("a");
        page.frame();
      });
}
BENCHMARK(BM_FillInCharacterAndDrawFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// 7. A press of the check button, and the next frame: every sentence marked (and "wrong.mp3"
// started), then, the next time, every sentence opened again.
void BM_FillInCheckAndDrawFrame(benchmark::State& state) {
  FillInPage page;
  measure(state, page.ready(), FILL_IN_NOT_SET_UP, [] {}, [&page] {
    page.tap(*page.exercise->checkButton());
    page.frame();
  });
}
BENCHMARK(BM_FillInCheckAndDrawFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
