// The tap exercise on a four-slot page with a decoy card: a tap on an answer or a slot handled and
// the next frame drawn, and each frame of a clone's flight drawn. Target: 4 ms each.
//
// The page is the end-to-end tests' tap page, put on a stage with the application's classes and
// the library's artwork, its sounds played from a temporary assets folder. Times are wall-clock;
// the runtime's clock is virtual and moves one frame per measured step.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AppRuntimeClasses.h"
#include "app/containers/exercises/ExerciseClasses.h"
#include "app/containers/exercises/tap/TapAnswer.h"
#include "app/containers/exercises/tap/TapSlot.h"
#include "app/containers/exercises/tap/TapTap.h"
#include "app/display/DisplayComponentClasses.h"
#include "book/BookClasses.h"
#include "book/consts/CommonProps.h"
#include "book/library/LibraryManager.h"
#include "book/utils/AppPropsManager.h"
#include "book/utils/RefreshManager.h"
#include "core/CoreClasses.h"
#include "platform/base/Diagnostics.h"
#include "platform/display/Stage.h"
#include "platform/loader/ModuleDocument.h"
#include "platform/reflect/ClassSpace.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Loop.h"
#include "tests/support/ApplicationReset.h"
#include "tests/support/PlainProps.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr double FRAME_MS = 1000.0 / 24;
constexpr const char* MODULE_PATH = "externalSWF/{Unit 5}/Activity 2/root.svg";

fs::path source(const char* relative) { return fs::path(TAVRIN_SOURCE_DIR) / relative; }

/** The tap page on a stage, with one frame drawn. */
class TapPage {
 public:
  TapPage() : _root(fs::temp_directory_path() / ("tavrin-bench-exercises-" + std::to_string(::getpid()))) {
    tavrin::testing::resetApplicationState();
    platform::ClassSpace::resetForTests();
    auto& space = *platform::ClassSpace::application();
    gr::vop::defineCoreClasses(space);
    gr::vop::zerva::defineBookClasses(space);
    tavrin::registerRuntimeClasses(space);
    tavrin::registerDisplayComponentClasses(space);
    tavrin::registerExerciseClasses(space);
    fs::remove_all(_root);
    fs::create_directories(_root / "assets");
    fs::copy(source("assets/sounds"), _root / "assets/sounds", fs::copy_options::recursive);
    using gr::vop::zerva::AppPropsManager;
    using gr::vop::zerva::CommonProps;
    AppPropsManager::setPropsObject(std::make_shared<tavrin::testing::PlainProps>());
    AppPropsManager::setProp(CommonProps::PATH_TO_ROOT, _root.string() + "/");
    AppPropsManager::setProp(CommonProps::CURRENT_SWF_PATH, MODULE_PATH);
    platform::setReporter([](std::string_view) {});
    bool loaded = false;
    gr::vop::zerva::LibraryManager::loadLibrary(source("tests/exercises/data/library.svg").string(),
                                                [&loaded] { loaded = true; });
    for (int turn = 0; turn < 10 && !loaded; ++turn) platform::Loop::main().runPosted();
    _artwork = platform::loader::ModuleDocument::load(source("library/library.svg"), platform::ClassSpace::application());
    _document = platform::loader::ModuleDocument::load(
        source("tests/e2e-app/data/tree/externalSWF/{Unit 5}/Activity 2/root.svg"), nullptr);
    _page = _document->createSymbol("Page1__Un5Ac2");
    runtime.stage()->addChild(_page);
    platform::TimelineClip::flushFrameScripts();
    exercise = find(*_page);
    if (exercise) {
      answers = exercise->answers();
      slots = exercise->slots();
    }
    frame();
  }
  ~TapPage() {
    if (_page && _page->parent()) _page->parent()->removeChild(_page.get());
    _page.reset();
    exercise.reset();
    answers.clear();
    slots.clear();
    runtime.reset();
    tavrin::testing::resetApplicationState();
    _document.reset();
    _artwork.reset();
    platform::ClassSpace::resetForTests();
    platform::setReporter({});
    std::error_code ignored;
    fs::remove_all(_root, ignored);
  }
  TapPage(const TapPage&) = delete;
  TapPage& operator=(const TapPage&) = delete;

  bool ready() const { return exercise && answers.size() == 5 && slots.size() == 4; }

  /** A press and release on the middle of the object. */
  void tap(const platform::DisplayObject& object) {
    const platform::Rectangle box = object.getBounds(nullptr);
    runtime.pointerDown(box.x + box.width / 2, box.y + box.height / 2);
    runtime.pointerUp(box.x + box.width / 2, box.y + box.height / 2);
  }
  /** The clock on to the next frame, and the frame drawn. */
  void frame() {
    runtime.step(runtime.now() + FRAME_MS);
    renderer.render(*runtime.stage());
    benchmark::DoNotOptimize(renderer.surface().data());
  }
  /** Every slot emptied, every answer back, the flights over. */
  void startOver() {
    gr::vop::zerva::RefreshManager::refreshRequest();
    for (int i = 0; i < 12; ++i) frame();
  }

  platform::Runtime runtime;
  platform::Renderer renderer{1024, 768};
  std::shared_ptr<tavrin::TapTap> exercise;
  std::vector<std::shared_ptr<tavrin::TapAnswer>> answers;
  std::vector<std::shared_ptr<tavrin::TapSlot>> slots;

 private:
  static std::shared_ptr<tavrin::TapTap> find(const platform::DisplayObject& object) {
    if (auto* tap = dynamic_cast<const tavrin::TapTap*>(&object)) {
      return std::const_pointer_cast<tavrin::TapTap>(tap->self<tavrin::TapTap>());
    }
    if (const auto* container = dynamic_cast<const platform::Container*>(&object)) {
      for (const auto& child : container->children()) {
        if (auto found = find(*child)) return found;
      }
    }
    return nullptr;
  }

  fs::path _root;
  std::shared_ptr<platform::loader::ModuleDocument> _artwork;
  std::shared_ptr<platform::loader::ModuleDocument> _document;
  platform::DisplayObjectPtr _page;
};

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/** Each iteration: `prepare` untimed (it may do nothing), then `step` timed by the wall clock; the
 *  99th percentile and the slowest step, and the target, as counters. */
template <class Prepare, class Step>
void measure(benchmark::State& state, TapPage& page, Prepare prepare, Step step) {
  if (!page.ready()) {
    state.SkipWithError("the tap page did not set up");
    return;
  }
  std::vector<double> times;
  for (auto _ : state) {
    state.PauseTiming();
    prepare();
    state.ResumeTiming();
    const auto start = Clock::now();
    step();
    const double elapsed = millisecondsSince(start);
    state.SetIterationTime(elapsed / 1000.0);
    times.push_back(elapsed);
  }
  if (times.empty()) return;
  std::sort(times.begin(), times.end());
  state.counters["p99_ms"] = times[times.size() * 99 / 100];
  state.counters["slowest_ms"] = times.back();
  state.counters["target_ms"] = 4;
}

// 1. A tap on an answer (selecting it, then the next time deselecting it) and the next frame.
void BM_TapAnswerAndDrawFrame(benchmark::State& state) {
  TapPage page;
  measure(state, page, [] {}, [&page] {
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
      state, page,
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
      state, page,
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

}  // namespace
