// The whole application: start-up to the home menu's first frame, a change of module to the new
// page's first frame, a change to each of the book's tracing, tap and multiple-choice activities,
// and the resident memory over many module changes.
//
// Each benchmark runs on a fresh application state (class space, props, managers, stage) in a
// temporary application folder: the component library package, the real home module, two small
// one-page activities of unit 1 (or the book's own tracing, tap and multiple-choice units) and the
// global sounds. No intro video lies in it, so the intro ends at once. Times are wall-clock; the application's own clock is the runtime's virtual one.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Start.h"
#include "app/Tavrin.h"
#include "app/containers/menus/GenericMenu.h"
#include "book/interfaces/IExternalSWF.h"
#include "book/library/LibraryManager.h"
#include "book/swf/SWFLoadManager.h"
#include "book/utils/AppLocation.h"
#include "book/utils/NavigationManager.h"
#include "core/utils/DeviceInfo.h"
#include "platform/base/DeviceFacts.h"
#include "platform/base/Diagnostics.h"
#include "platform/display/Container.h"
#include "platform/display/Stage.h"
#include "platform/reflect/ClassSpace.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "tests/support/ApplicationReset.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using gr::vop::zerva::NavigationManager;

const std::string HOME = "externalSWF/root.svg";
std::string activity(int n) { return "externalSWF/{Unit 1}/Activity " + std::to_string(n) + "/root.svg"; }
std::string colouring(int n) { return "externalSWF/{Unit 4}/Activity " + std::to_string(n) + "/root.svg"; }

/** A one-page activity: a props clip and a drawn page of a few shapes and a line of text. */
std::string activityDocument(int n, const char* colour) {
  std::string page;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 6; ++column) {
      const int x = 90 + column * 145, y = 170 + row * 110;
      page += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
              R"(" width="120" height="90" rx="18" fill="#FFFFFF" stroke="#5A3A1A" stroke-width="4"/>)";
      page += "<circle cx=\"" + std::to_string(x + 60) + "\" cy=\"" + std::to_string(y + 45) +
              R"(" r="28" fill="#FFD23D" stroke="#F2A000" stroke-width="3"/>)";
    }
  }
  return std::string(R"(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" xmlns:tv="urn:tavrin:module" width="1024" height="768"
     tv:class="tavrin.swf.SWF">
  <defs>
    <symbol id="Props__" tv:class="tavrin.props.SWFProps" tv:props='{}'/>
    <symbol id="Guide"><rect width="1024" height="768" fill="#FFFFFF"/></symbol>
    <symbol id="Page1" tv:class="gr.vop.zerva.display.components.Page">
      <use href="#Guide"/>
      <rect width="1024" height="768" fill=")") +
         colour + R"("/>
      <path d="M0 600 Q240 540 480 592 Q720 640 1024 576 L1024 768 L0 768 Z" fill="#7CC95A"/>
      <text x="512" y="140" text-anchor="middle" font-family="Andika" font-size="48" fill="#1F2A44">Activity )" +
         std::to_string(n) + R"(</text>
      )" + page + R"(
    </symbol>
  </defs>
  <g tv:frame="1"><use href="#Props__"/></g>
  <g tv:frame="2"><use href="#Page1"/></g>
</svg>
)";
}

/** The tracing units of the book and their activities, unit 1 first. */
constexpr int kTracingActivities[] = {12, 12, 9};

std::string bookActivity(int unit, int n) {
  return "externalSWF/{Unit " + std::to_string(unit) + "}/Activity " + std::to_string(n) + "/root.svg";
}

/** The application folder of one benchmark, removed with it: with the two small activities, or
 *  with the book's own units of tracing (1 to 3), tapping and multiple choice (5 to 9). */
class AppFolder {
 public:
  explicit AppFolder(bool bookUnits = false)
      : _path(fs::temp_directory_path() / ("tavrin-bench-app-" + std::to_string(::getpid()))) {
    const fs::path source(TAVRIN_SOURCE_DIR);
    fs::remove_all(_path);
    fs::create_directories(_path / "externalSWF");
    fs::create_symlink(TAVRIN_LIBRARY_PATH, _path / "library.so");
    fs::copy_file(source / "content/root.svg", _path / HOME);
    const char* colours[] = {"#FDE8C8", "#D0E4F8"};
    for (int unit = 1; bookUnits && unit <= 9; ++unit) {
      const std::string folder = "{Unit " + std::to_string(unit) + "}";
      if (unit != 4) fs::copy(source / "content" / folder, _path / "externalSWF" / folder, fs::copy_options::recursive);
    }
    for (int n = 1; !bookUnits && n <= 2; ++n) {
      const fs::path file = _path / activity(n);
      fs::create_directories(file.parent_path());
      std::ofstream(file) << activityDocument(n, colours[n - 1]);
    }
    // The colouring pages of unit 4, as the book has them.
    fs::copy(source / "content/{Unit 4}", _path / "externalSWF/{Unit 4}", fs::copy_options::recursive);
    // The global sounds only: no assets/videos, so there is no intro to play.
    fs::create_directories(_path / "assets");
    fs::copy(source / "assets/sounds", _path / "assets/sounds", fs::copy_options::recursive);
  }
  ~AppFolder() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
  }
  AppFolder(const AppFolder&) = delete;
  AppFolder& operator=(const AppFolder&) = delete;

  const fs::path& path() const { return _path; }

 private:
  fs::path _path;
};

/** Every static service of the application back to its state at program start, with a fresh class
 *  space. */
void resetApplication() {
  tavrin::testing::resetApplicationState();
  platform::ClassSpace::resetForTests();
}

/** Resident set size in kB, from /proc/self/statm, after the allocator has handed its free pages
 *  back to the system. */
double residentKb() {
  ::malloc_trim(0);
  long pages = 0, resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1024.0;
}

/** The bytes of the allocator's heap in use, in kB. */
double heapInUseKb() { return static_cast<double>(::mallinfo2().uordblks) / 1024.0; }

/** Whether the home menu with its nine unit buttons lies in the tree. */
bool holdsHomeMenu(const platform::DisplayObject& object) {
  if (const auto* menu = dynamic_cast<const tavrin::GenericMenu*>(&object)) return menu->buttons().size() == 9;
  const auto* container = dynamic_cast<const platform::Container*>(&object);
  if (!container) return false;
  for (int i = 0; i < container->numChildren(); ++i) {
    if (holdsHomeMenu(*container->getChildAt(i))) return true;
  }
  return false;
}

/** One run of the application on a fresh state, on a Windows desktop, which keeps no loaded
 *  modules, or on an iOS tablet, which keeps every loaded module for reuse and zooms by touch. */
class AppSession {
 public:
  explicit AppSession(bool ios, bool bookUnits = false) : folder(bookUnits) {
    resetApplication();
    platform::DeviceFacts facts = platform::DeviceFacts::ofBuildMachine();
    facts.manufacturer = ios ? "iOS 16" : "Windows 10";
    facts.touchscreenType = ios ? platform::TouchscreenType::Finger : platform::TouchscreenType::None;
    platform::DeviceFacts::setCurrent(facts);
    gr::vop::DeviceInfo::resetForTests();
    gr::vop::zerva::AppLocation::setFolder(folder.path());
    tavrin::defineApplicationClasses();
    platform::setReporter([this](std::string_view line) {
      if (reported.size() < 20) reported.emplace_back(line);
    });
  }
  ~AppSession() {
    runtime.reset();
    resetApplication();
    platform::setReporter({});
    platform::DeviceFacts::setCurrent(platform::DeviceFacts::ofBuildMachine());
    gr::vop::zerva::AppLocation::setFolder({});
  }
  AppSession(const AppSession&) = delete;
  AppSession& operator=(const AppSession&) = delete;

  /** The root class on the stage, as the program puts it there, which starts the book. */
  void createRoot() {
    auto root = std::make_shared<tavrin::Tavrin>();
    root->setName("root");
    runtime.stage()->addChild(root);
  }

  /** Turns of 10 ms of the application's clock until done holds; false after 10 s of it. */
  bool runUntil(const std::function<bool()>& done) {
    for (int turn = 0; turn < 1000; ++turn) {
      if (done()) return true;
      runtime.step(runtime.now() + 10);
    }
    return done();
  }

  /** The shown module has activated on its first page. */
  static bool activated(const std::shared_ptr<gr::vop::zerva::IExternalSWF>& module) {
    if (!module || module->currentPage() < 1) return false;
    const auto* shown = dynamic_cast<const platform::DisplayObject*>(module.get());
    return shown && shown->stage();
  }

  bool homeShown() const {
    auto module = NavigationManager::loadedSWF();
    return activated(module) && module->path() == HOME;
  }

  /** Runs until a module other than before has activated; false when none did. */
  bool awaitModuleChange(const std::shared_ptr<gr::vop::zerva::IExternalSWF>& before) {
    return runUntil([&before] {
      auto module = NavigationManager::loadedSWF();
      return module != before && activated(module);
    });
  }

  /** A second of the clock on the shown page, the bar's and the menu's animations played out, as
   *  when a child looks at the page before the next request. */
  void settle() {
    const double end = runtime.now() + 1000;
    while (runtime.now() < end) runtime.step(runtime.now() + 10);
  }

  void drawFrame() {
    renderer.render(*runtime.stage());
    benchmark::DoNotOptimize(renderer.surface().data());
  }

  std::string firstReports() const {
    std::string text;
    for (const auto& line : reported) text += "\n  " + line;
    return text;
  }

  platform::Runtime runtime;
  AppFolder folder;
  platform::Renderer renderer{1024, 768};
  std::vector<std::string> reported;
};

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// 1. From the root class made on a fresh stage to the first drawn frame of the home menu. The menu
// is in place on that frame and starts revealing its buttons, one every 100 ms of the clock.
void BM_StartupToHomeMenu(benchmark::State& state) {
  const bool ios = state.range(0) != 0;
  // The first start of the process also pays what is done once per process (the library package
  // opened, the fonts, the first log line's call-stack lookup): its total and its phases.
  static double firstStart = -1, firstRoot = -1, firstLibrary = -1, firstHome = -1;
  double slowest = 0, rootMs = 0, libraryMs = 0, homeMs = 0, frameMs = 0;
  for (auto _ : state) {
    AppSession session(ios);
    const auto start = Clock::now();
    session.createRoot();
    const double rootAt = millisecondsSince(start);
    double libraryAt = -1;
    const bool shown = session.runUntil([&] {
      if (libraryAt < 0 && gr::vop::zerva::LibraryManager::library()) libraryAt = millisecondsSince(start);
      return session.homeShown();
    });
    const double homeAt = millisecondsSince(start);
    session.drawFrame();
    const double elapsed = millisecondsSince(start);
    state.SetIterationTime(elapsed / 1000.0);
    if (!shown || !holdsHomeMenu(*session.runtime.stage())) {
      state.SkipWithError(("the home menu did not show" + session.firstReports()).c_str());
      break;
    }
    if (firstStart < 0) {
      firstStart = elapsed;
      firstRoot = rootAt;
      firstLibrary = libraryAt;
      firstHome = homeAt;
    }
    slowest = std::max(slowest, elapsed);
    rootMs += rootAt;
    libraryMs += libraryAt;
    homeMs += homeAt;
    frameMs += elapsed - homeAt;
  }
  const double runs = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["first_start_ms"] = firstStart;
  state.counters["first_start_root_ms"] = firstRoot;
  state.counters["first_start_library_ms"] = firstLibrary;
  state.counters["first_start_home_active_ms"] = firstHome;
  state.counters["slowest_ms"] = slowest;
  // Where the time goes, from the root's creation: the root made and on the stage, the library
  // loaded, the home module activated, then the frame drawn.
  state.counters["root_ms"] = rootMs / runs;
  state.counters["library_ms"] = libraryMs / runs;
  state.counters["home_active_ms"] = homeMs / runs;
  state.counters["draw_ms"] = frameMs / runs;
  state.counters["target_ms"] = 300;
}
BENCHMARK(BM_StartupToHomeMenu)->ArgName("ios")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// 1b. An idle page: the book started, the page shown and its animations played out, then 5 s of
// the clock with nothing happening. A host draws a frame only when the picture is out of date, so
// an idle page should draw none. Target: 0 frames.
void BM_IdlePageFrames(benchmark::State& state) {
  const bool activityPage = state.range(0) != 0;
  double drawn = 0;
  for (auto _ : state) {
    AppSession session(false);
    session.createRoot();
    if (!session.runUntil([&session] { return session.homeShown(); })) {
      state.SkipWithError(("the home menu did not show" + session.firstReports()).c_str());
      return;
    }
    if (activityPage) {
      auto before = NavigationManager::loadedSWF();
      NavigationManager::loadSWFWithPath(activity(1));
      if (!session.awaitModuleChange(before)) {
        state.SkipWithError(("the activity did not show" + session.firstReports()).c_str());
        return;
      }
    }
    // The menu reveals its buttons for a little over a second: two seconds and it rests.
    session.settle();
    session.settle();
    session.runtime.render();
    int frames = 0;
    const double end = session.runtime.now() + 5000;
    while (session.runtime.now() < end) {
      session.runtime.step(session.runtime.nextFrameTime());
      if (session.runtime.render()) ++frames;
    }
    drawn = frames;
  }
  state.counters["frames_drawn_in_5s"] = drawn;
  state.counters["target_frames"] = 0;
}
BENCHMARK(BM_IdlePageFrames)->ArgName("activity")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

/** A started book showing the first of the two modules that a benchmark changes between. */
struct ChangeScene {
  ChangeScene(benchmark::State& state, bool ios, std::string firstPath, bool bookUnits = false)
      : session(ios, bookUnits) {
    session.createRoot();
    if (!session.runUntil([this] { return session.homeShown(); })) {
      state.SkipWithError(("the home module did not show" + session.firstReports()).c_str());
      return;
    }
    if (NavigationManager::swfManager()->cachingEnabled() != ios) {
      state.SkipWithError("the load manager does not keep modules as the system asks");
      return;
    }
    if (firstPath != HOME) {
      auto before = NavigationManager::loadedSWF();
      NavigationManager::loadSWFWithPath(firstPath);
      if (!session.awaitModuleChange(before)) {
        state.SkipWithError(("the first activity did not show" + session.firstReports()).c_str());
        return;
      }
    }
    session.drawFrame();
    session.settle();
    ready = true;
  }

  /** The request, then turns until the new module has activated, then its first frame; the wall
   *  time in ms, or a negative value when the new module never showed. The page settles after. */
  double change(const std::function<void()>& request) {
    auto before = NavigationManager::loadedSWF();
    const auto start = Clock::now();
    request();
    const bool changed = session.awaitModuleChange(before);
    session.drawFrame();
    const double elapsed = millisecondsSince(start);
    session.settle();
    return changed ? elapsed : -1;
  }

  AppSession session;
  bool ready = false;
};

void nextOrPrevious(bool& atFirst) {
  NavigationManager::commonLocationRequest(atFirst ? NavigationManager::LOCATION_NEXT
                                                   : NavigationManager::LOCATION_PREV);
  atFirst = !atFirst;
}

void reportChange(benchmark::State& state, ChangeScene& scene, double elapsed, double& slowest) {
  if (elapsed < 0) {
    state.SkipWithError(("the next module did not show" + scene.session.firstReports()).c_str());
    return;
  }
  state.SetIterationTime(elapsed / 1000.0);
  slowest = std::max(slowest, elapsed);
}

// 2a. NEXT and PREV in turn between the two one-page activities of unit 1.
void BM_ModuleChangeNextPrev(benchmark::State& state) {
  ChangeScene scene(state, state.range(0) != 0, activity(1));
  if (!scene.ready) return;
  bool atFirst = true;
  double slowest = 0;
  for (auto _ : state) {
    reportChange(state, scene, scene.change([&atFirst] { nextOrPrevious(atFirst); }), slowest);
    if (state.error_occurred()) break;
  }
  state.counters["slowest_ms"] = slowest;
  state.counters["target_ms"] = 50;
}
BENCHMARK(BM_ModuleChangeNextPrev)->ArgName("ios")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// 2b. The home menu and the first activity of unit 1 in turn, as its menu button and HOME ask.
void BM_ModuleChangeHomeActivity(benchmark::State& state) {
  ChangeScene scene(state, state.range(0) != 0, HOME);
  if (!scene.ready) return;
  bool atHome = true;
  double slowest = 0;
  for (auto _ : state) {
    reportChange(state, scene, scene.change([&atHome] {
      if (atHome) {
        NavigationManager::loadSWFWithPath(activity(1));
      } else {
        NavigationManager::commonLocationRequest(NavigationManager::LOCATION_HOME);
      }
      atHome = !atHome;
    }),
                 slowest);
    if (state.error_occurred()) break;
  }
  state.counters["slowest_ms"] = slowest;
  state.counters["target_ms"] = 50;
}
BENCHMARK(BM_ModuleChangeHomeActivity)
    ->ArgName("ios")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/** Changes to each of the activities in turn, from the one before it, each change timed to the new
 *  page's first drawn frame; notes the slowest and which activity it was. */
void changeInTurn(benchmark::State& state, ChangeScene& scene, const std::vector<std::string>& paths) {
  std::size_t next = 0;
  double slowest = 0;
  std::string slowestPath;
  for (auto _ : state) {
    const std::string& path = paths[next];
    next = (next + 1) % paths.size();
    const double elapsed = scene.change([&path] { NavigationManager::loadSWFWithPath(path); });
    reportChange(state, scene, elapsed, slowest);
    if (state.error_occurred()) break;
    if (elapsed >= slowest) slowestPath = path;
  }
  state.counters["slowest_ms"] = slowest;
  state.counters["target_ms"] = 50;
  state.SetLabel("slowest " + slowestPath);
}

// 2c. Each of the 33 tracing activities of units 1 to 3 in turn, from the one before it: the letter's
// page with its strokes, guides and markers set up and drawn.
void BM_ModuleChangeToTracingActivity(benchmark::State& state) {
  ChangeScene scene(state, state.range(0) != 0, bookActivity(3, 9), true);
  if (!scene.ready) return;
  std::vector<std::string> paths;
  for (int unit = 1; unit <= 3; ++unit) {
    for (int n = 1; n <= kTracingActivities[unit - 1]; ++n) paths.push_back(bookActivity(unit, n));
  }
  changeInTurn(state, scene, paths);
}
BENCHMARK(BM_ModuleChangeToTracingActivity)
    ->ArgName("ios")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(66)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/** The tap and multiple-choice units of the book and their activities, unit 5 first. */
constexpr int kTapActivities[] = {8, 8, 5, 11, 12};

// 2d. Each of the 44 tap and multiple-choice activities of units 5 to 9 in turn, from the one before
// it: answers, slots, pictures and the solution button set up and drawn.
void BM_ModuleChangeToTapActivity(benchmark::State& state) {
  ChangeScene scene(state, state.range(0) != 0, HOME, true);
  if (!scene.ready) return;
  std::vector<std::string> paths;
  for (int unit = 5; unit <= 9; ++unit) {
    for (int n = 1; n <= kTapActivities[unit - 5]; ++n) paths.push_back(bookActivity(unit, n));
  }
  changeInTurn(state, scene, paths);
}
BENCHMARK(BM_ModuleChangeToTapActivity)
    ->ArgName("ios")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(88)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// 2e. From the home menu to a colouring page of unit 4 (the argument), its first frame drawn; the
// way home again is not timed.
void BM_ModuleChangeToColouringPage(benchmark::State& state) {
  ChangeScene scene(state, false, HOME);
  if (!scene.ready) return;
  const std::string page = colouring(static_cast<int>(state.range(0)));
  double slowest = 0;
  for (auto _ : state) {
    reportChange(state, scene, scene.change([&page] { NavigationManager::loadSWFWithPath(page); }), slowest);
    if (state.error_occurred()) break;
    if (scene.change([] { NavigationManager::commonLocationRequest(NavigationManager::LOCATION_HOME); }) < 0) {
      state.SkipWithError(("the home module did not show again" + scene.session.firstReports()).c_str());
      break;
    }
  }
  state.counters["slowest_ms"] = slowest;
  state.counters["target_ms"] = 50;
}
BENCHMARK(BM_ModuleChangeToColouringPage)->ArgName("activity")->DenseRange(1, 9)->UseManualTime()->Unit(benchmark::kMillisecond);

// 3. Resident memory after 200 module changes (NEXT and PREV in turn) against after the first.
void BM_ResidentMemoryOverModuleChanges(benchmark::State& state) {
  constexpr int changes = 200;
  for (auto _ : state) {
    ChangeScene scene(state, state.range(0) != 0, activity(1));
    if (!scene.ready) return;
    bool atFirst = true;
    double afterFirst = 0, heapAfterFirst = 0;
    for (int n = 1; n <= changes; ++n) {
      if (scene.change([&atFirst] { nextOrPrevious(atFirst); }) < 0) {
        state.SkipWithError(("a module change did not finish" + scene.session.firstReports()).c_str());
        return;
      }
      if (n == 1) {
        afterFirst = residentKb();
        heapAfterFirst = heapInUseKb();
      }
    }
    const double afterAll = residentKb();
    const double heapAfterAll = heapInUseKb();
    state.counters["rss_after_first_kb"] = afterFirst;
    state.counters["rss_after_200_kb"] = afterAll;
    state.counters["rss_growth_percent"] = afterFirst > 0 ? (afterAll - afterFirst) * 100.0 / afterFirst : 0;
    // The live heap alone, which the pages of earlier benchmarks do not blur.
    state.counters["heap_growth_percent"] =
        heapAfterFirst > 0 ? (heapAfterAll - heapAfterFirst) * 100.0 / heapAfterFirst : 0;
    state.counters["target_percent"] = 10;
  }
}
BENCHMARK(BM_ResidentMemoryOverModuleChanges)
    ->ArgName("ios")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
