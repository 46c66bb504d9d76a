#pragma once

// A temporary application folder with the book's global sounds and a few module sounds, the
// application props, and the headless mixer on a silent device that the tests advance together
// with the loop's virtual clock.

#include "tests/support/PlainProps.h"
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "book/audio/AudioManager.h"
#include "book/consts/CommonProps.h"
#include "book/interfaces/IProps.h"
#include "book/utils/AppLocation.h"
#include "book/utils/AppPropsManager.h"
#include "book/utils/AssetsManager.h"
#include "core/display/core/CoreMC.h"
#include "platform/base/Diagnostics.h"
#include "platform/sound/Mixer.h"
#include "platform/sound/SilentAudioDevice.h"
#include "platform/time/Loop.h"

namespace gr::vop::zerva::testing {

namespace fs = std::filesystem;

using PlainProps = tavrin::testing::PlainProps;

inline constexpr const char* HOME = "externalSWF/root.svg";
inline constexpr const char* UNIT1 = "externalSWF/{Unit 1}/Activity 1/root.svg";
/** A folder whose name holds a percent sign followed by hex digits, taken as it is written. */
inline constexpr const char* UNIT2 = "externalSWF/{Unit 2}/Activity%201/root.svg";

/** Durations in ms of the book's sound files, as decoded. */
struct Lengths {
  double correct = 0;
  double wrong = 0;
  double complete = 0;
  double shortCorrect = 0;
};

class AssetsSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    loop.reset();
    AssetsManager::reset();
    AudioManager::clear();
    platform::Mixer::setMain(mixer);
    AppLocation::setFolder({});

    static int count = 0;
    root = fs::temp_directory_path() / ("tavrin-assets-sound-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
    const fs::path sounds = root / "assets" / "sounds";
    fs::create_directories(sounds / "{Unit 1}" / "Activity 1");
    fs::create_directories(sounds / "{Unit 2}" / "Activity%201");
    fs::create_directories(root / "assets" / "images");
    const fs::path book = fs::path(TAVRIN_SOURCE_DIR) / "assets" / "sounds";
    for (const char* name : {"correct.mp3", "wrong.mp3", "complete.mp3", "shortCorrect.mp3"})
      fs::copy_file(book / name, sounds / name);
    // The module sounds are copies of global ones, told apart by their lengths.
    fs::copy_file(book / "complete.mp3", sounds / "{Unit 1}" / "Activity 1" / "word.mp3");
    fs::copy_file(book / "wrong.mp3", sounds / "{Unit 2}" / "Activity%201" / "word.mp3");
    fs::copy_file(book / "shortCorrect.mp3", sounds / "word.mp3");
    std::ofstream(sounds / "broken.mp3") << "not a sound at all";
    writePng(root / "assets" / "images" / "pic.png", 3, 2);

    AppPropsManager::resetForTests();
    AppPropsManager::setPropsObject(std::make_shared<PlainProps>());
    AppPropsManager::setProp(CommonProps::PATH_TO_ROOT, root.string() + "/");
    showModule(HOME);

    platform::setReporter([this](std::string_view line) { lines.emplace_back(line); });
  }

  void TearDown() override {
    AudioManager::clear();
    AssetsManager::reset();
    loop.reset();
    platform::Mixer::setMain(nullptr);
    AppPropsManager::resetForTests();
    AppLocation::setFolder({});
    platform::setReporter(nullptr);
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }

  static void showModule(const std::string& path) { AppPropsManager::setProp(CommonProps::CURRENT_SWF_PATH, path); }

  /** One turn of posted tasks, as the runtime takes between frames. */
  void turn() { loop.advanceTo(loop.now()); }
  /** Turns until every waiting asset request has been served. */
  void settle() {
    for (int i = 0; i < 100 && (AssetsManager::isBusy() || AssetsManager::waitingCount() > 0); ++i) turn();
    turn();
  }
  /** The headless runtime's step: the clock, then the silent device, by the same time. */
  void step(double ms) {
    loop.advanceTo(loop.now() + ms);
    silent->advance(ms);
  }
  void runFor(double ms, double stepMs = 1000.0 / 24) {
    const double until = loop.now() + ms;
    while (loop.now() + stepMs <= until + 1e-9) step(stepMs);
    if (until > loop.now() + 1e-9) step(until - loop.now());
  }

  static Lengths lengths() {
    static const Lengths known = [] {
      Lengths l;
      const fs::path book = fs::path(TAVRIN_SOURCE_DIR) / "assets" / "sounds";
      l.correct = decodedLength(book / "correct.mp3");
      l.wrong = decodedLength(book / "wrong.mp3");
      l.complete = decodedLength(book / "complete.mp3");
      l.shortCorrect = decodedLength(book / "shortCorrect.mp3");
      return l;
    }();
    return known;
  }

  static double decodedLength(const fs::path& file);
  static void writePng(const fs::path& file, int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
  }

  /** The reported lines that contain the text. */
  std::vector<std::string> linesWith(const std::string& text) const {
    std::vector<std::string> found;
    for (const auto& line : lines)
      if (line.find(text) != std::string::npos) found.push_back(line);
    return found;
  }

  platform::Loop& loop = platform::Loop::main();
  std::shared_ptr<platform::SilentAudioDevice> silent = std::make_shared<platform::SilentAudioDevice>();
  std::shared_ptr<platform::Mixer> mixer = std::make_shared<platform::Mixer>(silent);
  fs::path root;
  std::vector<std::string> lines;
};

/** An object that owns callbacks, as a page or a component does. */
class Owner : public platform::Object {
 public:
  void done() { ++calls; }
  int calls = 0;
};

/** A component of a page: a display object of the book, which its page destroys when it leaves. */
class PageComponent : public CoreMC {
 public:
  void done() { ++calls; }
  int calls = 0;
};

}  // namespace gr::vop::zerva::testing
