#pragma once

// An exercise page of a module document put on a stage with the application's classes and the
// library's artwork, its sounds played from a temporary assets folder; and the timing loop of the
// exercise benchmarks. Times are wall-clock; the runtime's clock is virtual and moves one frame
// per measured step.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/containers/exercises/ExerciseClasses.h"
#include "app/containers/exercises/LibraryExerciseClasses.h"
#include "app/containers/exercises/color/ColorClasses.h"
#include "book/consts/CommonProps.h"
#include "book/library/LibraryManager.h"
#include "book/utils/AppPropsManager.h"
#include "book/utils/RefreshManager.h"
#include "platform/base/Diagnostics.h"
#include "platform/display/Stage.h"
#include "platform/loader/ModuleDocument.h"
#include "platform/reflect/ClassSpace.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Loop.h"
#include "tests/support/ApplicationReset.h"
#include "tests/support/ComponentSpace.h"
#include "tests/support/OnStage.h"
#include "tests/support/PlainProps.h"

namespace bench {

inline std::filesystem::path source(const char* relative) { return std::filesystem::path(TAVRIN_SOURCE_DIR) / relative; }

/** The page symbol of the document on a stage, as the module at modulePath shows it, with one
 *  frame drawn. */
class ExercisePage {
 public:
  static constexpr double FRAME_MS = 1000.0 / 24;

  ExercisePage(const std::filesystem::path& document, std::string_view symbol, const char* modulePath)
      : _root(std::filesystem::temp_directory_path() / ("tavrin-bench-exercises-" + std::to_string(::getpid()))) {
    namespace fs = std::filesystem;
    tavrin::testing::resetApplicationState();
    auto& space = tavrin::testing::freshComponentSpace();
    tavrin::registerExerciseClasses(space);
    tavrin::registerColorClasses(space);
    tavrin::registerLibraryExerciseClasses(space);
    fs::remove_all(_root);
    fs::create_directories(_root / "assets");
    fs::copy(source("assets/sounds"), _root / "assets/sounds", fs::copy_options::recursive);
    using gr::vop::zerva::AppPropsManager;
    using gr::vop::zerva::CommonProps;
    AppPropsManager::setPropsObject(std::make_shared<tavrin::testing::PlainProps>());
    AppPropsManager::setProp(CommonProps::PATH_TO_ROOT, _root.string() + "/");
    AppPropsManager::setProp(CommonProps::CURRENT_SWF_PATH, modulePath);
    platform::setReporter([](std::string_view) {});
    bool loaded = false;
    gr::vop::zerva::LibraryManager::loadLibrary(source("tests/exercises/data/library.svg").string(),
                                                [&loaded] { loaded = true; });
    for (int turn = 0; turn < 10 && !loaded; ++turn) platform::Loop::main().runPosted();
    _artwork = platform::loader::ModuleDocument::load(source("library/library.svg"), platform::ClassSpace::application());
    _document = platform::loader::ModuleDocument::load(document, nullptr);
    _page = _document->createSymbol(symbol);
    if (_page) runtime.stage()->addChild(_page);
    platform::TimelineClip::flushFrameScripts();
    frame();
  }
  ~ExercisePage() {
    if (_page && _page->parent()) _page->parent()->removeChild(_page.get());
    _page.reset();
    runtime.reset();
    tavrin::testing::resetApplicationState();
    _document.reset();
    _artwork.reset();
    platform::ClassSpace::resetForTests();
    platform::setReporter({});
    std::error_code ignored;
    std::filesystem::remove_all(_root, ignored);
  }
  ExercisePage(const ExercisePage&) = delete;
  ExercisePage& operator=(const ExercisePage&) = delete;

  /** The first object of the page that is a T, depth first in child order, or null. */
  template <class T>
  std::shared_ptr<T> find() const {
    return _page ? tavrin::testing::firstOf<T>(_page) : nullptr;
  }

  /** A press and release on the middle of the object. */
  void tap(const platform::DisplayObject& object) { tavrin::testing::tapMiddle(runtime, object); }
  /** The clock on to the next frame, and the frame drawn. */
  void frame() {
    runtime.step(runtime.now() + FRAME_MS);
    renderer.render(*runtime.stage());
    benchmark::DoNotOptimize(renderer.surface().data());
  }
  /** REFRESH, then that many frames. */
  void refresh(int frames) {
    gr::vop::zerva::RefreshManager::refreshRequest();
    for (int i = 0; i < frames; ++i) frame();
  }

  platform::Runtime runtime;
  platform::Renderer renderer{1024, 768};

 private:
  std::filesystem::path _root;
  std::shared_ptr<platform::loader::ModuleDocument> _artwork;
  std::shared_ptr<platform::loader::ModuleDocument> _document;
  platform::DisplayObjectPtr _page;
};

/** Each iteration: `prepare` untimed (it may do nothing), then `step` timed by the wall clock; the
 *  99th percentile and the slowest step, and the target of 4 ms, as counters. Skipped with
 *  `failure` when not ready. */
template <class Prepare, class Step>
void measure(benchmark::State& state, bool ready, const char* failure, Prepare prepare, Step step) {
  using Clock = std::chrono::steady_clock;
  if (!ready) {
    state.SkipWithError(failure);
    return;
  }
  std::vector<double> times;
  for (auto _ : state) {
    state.PauseTiming();
    prepare();
    state.ResumeTiming();
    const auto start = Clock::now();
    step();
    const double elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    state.SetIterationTime(elapsed / 1000.0);
    times.push_back(elapsed);
  }
  if (times.empty()) return;
  std::sort(times.begin(), times.end());
  state.counters["p99_ms"] = times[times.size() * 99 / 100];
  state.counters["slowest_ms"] = times.back();
  state.counters["target_ms"] = 4;
}

}  // namespace bench
