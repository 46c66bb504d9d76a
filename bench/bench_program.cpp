// The program as a child starts it: its bare load against a start to its first drawn frame, side by
// side, and the resident memory of the headless program resting on the home page.
//
// Each iteration runs the built program (build/host/tavrin) in its own folder, with the component
// library, the content tree and the global assets (the intro video among them) beside it. Times are
// wall-clock, from the spawn to the exit.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/** A folder for the scripts and what they write, removed with it. */
class ScratchFolder {
 public:
  ScratchFolder() : _path(fs::temp_directory_path() / ("tavrin-bench-program-" + std::to_string(::getpid()))) {
    fs::create_directories(_path);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  /** Writes a script of these lines and gives its path. */
  std::string script(const std::string& name, const std::string& lines) const {
    fs::path file = _path / name;
    std::ofstream(file) << lines;
    return file.string();
  }

 private:
  fs::path _path;
};

/** A child running the program with these arguments; its standard output comes through a pipe,
 *  its standard error goes nowhere. */
class Child {
 public:
  explicit Child(const std::vector<std::string>& args) {
    int out[2];
    if (::pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    std::string program = TAVRIN_PROGRAM_PATH;
    argv.push_back(program.data());
    std::vector<std::string> copies = args;
    for (auto& arg : copies) argv.push_back(arg.data());
    argv.push_back(nullptr);
    if (posix_spawn(&_pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) _pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    _out = out[0];
  }
  ~Child() {
    if (_pid > 0) {
      ::kill(_pid, SIGKILL);
      wait();
    }
    if (_out >= 0) ::close(_out);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool started() const { return _pid > 0; }

  /** Reads the output until a line equal to `text` came; false at its end without it. */
  bool awaitLine(const std::string& text) {
    std::string line;
    char c;
    while (::read(_out, &c, 1) == 1) {
      if (c != '\n') {
        line += c;
        continue;
      }
      if (line == text) return true;
      line.clear();
    }
    return false;
  }

  /** Reads the output to its end and waits for the exit; the exit status, or -1. */
  int finish() {
    char buffer[4096];
    while (::read(_out, buffer, sizeof buffer) > 0) {
    }
    return wait();
  }

  /** The child's resident memory now, in kB (VmRSS), or -1. */
  double residentKb() const {
    std::ifstream status("/proc/" + std::to_string(_pid) + "/status");
    std::string key;
    while (status >> key) {
      if (key == "VmRSS:") {
        double kb = -1;
        status >> kb;
        return kb;
      }
      status.ignore(4096, '\n');
    }
    return -1;
  }

 private:
  int wait() {
    int status = 0;
    pid_t pid = std::exchange(_pid, -1);
    if (pid <= 0 || ::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  pid_t _pid = -1;
  int _out = -1;
};

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/** The wall time of one run of the program to its exit, in ms; negative when it failed. */
double runToExit(const std::vector<std::string>& args) {
  const auto start = Clock::now();
  Child child(args);
  if (!child.started() || child.finish() != 0) return -1;
  return millisecondsSince(start);
}

/** Times runs of the program with these arguments. */
void timeRuns(benchmark::State& state, const std::vector<std::string>& args) {
  double slowest = 0;
  for (auto _ : state) {
    const double ms = runToExit(args);
    if (ms < 0) {
      state.SkipWithError("the program did not run to a clean end");
      return;
    }
    state.SetIterationTime(ms / 1000.0);
    slowest = std::max(slowest, ms);
  }
  state.counters["slowest_ms"] = slowest;
}

// 1a. What the program costs before it does anything: loading it and its libraries, the options
// read, the help written.
void BM_ProgramBareLoad(benchmark::State& state) { timeRuns(state, {"--help"}); }
BENCHMARK(BM_ProgramBareLoad)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

// 1b. From the start to the first stage frame drawn: the application started (the first log
// line written on the way), its first frame run and drawn. Headless, the frame is drawn by a shot,
// which also writes it as a PNG file. Target: within 2x of the bare load.
void BM_ProgramStartToFirstFrame(benchmark::State& state) {
  ScratchFolder folder;
  const std::string script = folder.script("first-frame.txt", "wait 42\nshot first.png\n");
  timeRuns(state, {"--headless", script});
  state.counters["target_x_bare_load"] = 2;
}
BENCHMARK(BM_ProgramStartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

// 1c. The same without the drawing and the PNG file: the application started and its first stage
// frame run, which shows what of 1b the shot takes.
void BM_ProgramStartToFirstStageFrame(benchmark::State& state) {
  ScratchFolder folder;
  const std::string script = folder.script("first-stage-frame.txt", "wait 42\n");
  timeRuns(state, {"--headless", script});
}
BENCHMARK(BM_ProgramStartToFirstStageFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

// 2. The headless program resting on the home page, the intro over (it ends after its 4 s): its
// resident memory, read while it waits there. Target: at most 60 MiB.
void BM_ProgramIdleHomeMemory(benchmark::State& state) {
  ScratchFolder folder;
  const std::string script =
      folder.script("idle-home.txt", "wait 8000\necho idle\nwait 600000\n");
  double residentKb = -1;
  for (auto _ : state) {
    Child child({"--headless", script});
    if (!child.started() || !child.awaitLine("idle")) {
      state.SkipWithError("the program did not come to rest on the home page");
      return;
    }
    // A moment on the page, as a child looks at it; the program keeps waiting on its clock.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    residentKb = child.residentKb();
  }
  state.counters["rss_MiB"] = residentKb / 1024.0;
  state.counters["target_MiB"] = 60;
}
BENCHMARK(BM_ProgramIdleHomeMemory)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
