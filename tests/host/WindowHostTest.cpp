#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "host/WindowHost.h"
#include "platform/base/AppServices.h"
#include "platform/base/Diagnostics.h"
#include "platform/display/Shape.h"
#include "platform/sound/Mixer.h"
#include "platform/time/CallLater.h"
#include "platform/time/Loop.h"

using namespace platform;
using namespace platform::host;

// The leak checker's switches, present only in sanitizer builds.
extern "C" void __lsan_disable() __attribute__((weak));
extern "C" void __lsan_enable() __attribute__((weak));

namespace {

/** Runs the test on SDL's offscreen video driver, asked for by name, so no display is needed. */
class WindowHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* saved = std::getenv("SDL_VIDEODRIVER");
    if (saved) _saved = saved;
    _hadDriver = saved != nullptr;
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // SDL's video and audio drivers keep allocations that are theirs for the life of the process.
    if (__lsan_disable) __lsan_disable();
  }
  void TearDown() override {
    if (__lsan_enable) __lsan_enable();
    if (_hadDriver) {
      ::setenv("SDL_VIDEODRIVER", _saved.c_str(), 1);
    } else {
      ::unsetenv("SDL_VIDEODRIVER");
    }
  }
  std::ostringstream err;

 private:
  std::string _saved;
  bool _hadDriver = false;
};

}  // namespace

TEST_F(WindowHostTest, RunsFramesAndDrawsUntilTheApplicationQuits) {
  HostOptions options;
  options.width = 640;
  options.height = 480;
  WindowHost host(options, err);
  ASSERT_TRUE(host.open()) << err.str();
  host.runtime().reset();
  auto shape = std::make_shared<Shape>();
  shape->graphics().beginFill(0x336699);
  shape->graphics().drawRect(0, 0, 100, 100);
  host.runtime().stage()->addChild(shape);
  callLater(200, [] { AppServices::current().quit(); });

  EXPECT_EQ(host.run(), 0);
  EXPECT_GE(host.runtime().frameCount(), 1u);
  EXPECT_FALSE(host.runtime().needsRender());
  const RenderSurface& picture = host.runtime().renderer().surface();
  EXPECT_EQ(picture.width(), 640);
  EXPECT_EQ(picture.height(), 480);
  // 640 x 480 holds the stage at scale 0.625, exactly, with no bars.
  EXPECT_EQ(picture.pixel(10, 10) & 0xFFFFFF, 0x336699u);
  EXPECT_EQ(picture.pixel(70, 70) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(WindowHostTest, WithoutSoundOutputSoundsPlaySilentlyAndStillEndOnTime) {
  // Reports are collected and the audio driver is unknown until the end, however the test ends.
  struct Setting {
    std::vector<std::string> reports;
    Setting() {
      ::setenv("SDL_AUDIODRIVER", "no-such-output", 1);
      setReporter([this](std::string_view line) { reports.emplace_back(line); });
    }
    ~Setting() {
      setReporter(nullptr);
      ::unsetenv("SDL_AUDIODRIVER");
    }
  } setting;
  {
    WindowHost host(HostOptions{}, err);
    ASSERT_TRUE(host.open()) << err.str();
    host.runtime().reset();
    Mixer& mixer = Mixer::main();
    EXPECT_TRUE(mixer.device().followsLoopClock());
    auto channel = mixer.play(std::make_shared<const SoundData>(std::vector<float>(2 * SoundData::RATE / 10, 0.1f)));
    double endedAt = -1;
    channel->onEnd([&] { endedAt = Loop::main().now(); });
    callLater(300, [] { AppServices::current().quit(); });
    EXPECT_EQ(host.run(), 0);
    EXPECT_NEAR(endedAt, 100, 1e-9);
  }
  const auto& reports = setting.reports;
  ASSERT_FALSE(reports.empty());
  EXPECT_NE(reports.front().find("Audio device could not be opened"), std::string::npos) << reports.front();
  EXPECT_EQ(reports.back(), "Sound output is unavailable; sounds play silently.");
}
