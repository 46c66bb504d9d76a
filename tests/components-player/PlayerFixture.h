#pragma once

// The narration player with minimal artwork made in code, on a stage driven by platform::Runtime,
// and the mixer on a silent device that each step advances with the virtual clock. The home module
// is shown; its own sounds "narration.mp3" (a real mp3) and "broken.mp3" (not a sound) lie in a
// temporary assets folder.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/display/audioplayer/AudioPlayerHandle.h"
#include "app/display/audioplayer/AudioPlayerPlayButton.h"
#include "app/display/audioplayer/AudioPlayerProgressBar.h"
#include "app/display/audioplayer/AudioPlayerProgressControl.h"
#include "app/display/audioplayer/AudioPlayerVolumeButton.h"
#include "app/display/audioplayer/AudioPlayerVolumeControl.h"
#include "app/display/audioplayer/AudioPlayerVolumeIndicator.h"
#include "app/display/audioplayer/DruvelaAudioPlayer.h"
#include "book/audio/AudioManager.h"
#include "book/audio/MediaPlayerEvent.h"
#include "book/audio/SoundObject.h"
#include "book/consts/CommonProps.h"
#include "book/display/components/buttons/AudioPlayerStopButton.h"
#include "book/utils/AppLocation.h"
#include "book/utils/AppPropsManager.h"
#include "book/utils/AssetsManager.h"
#include "book/utils/RefreshManager.h"
#include "platform/base/Diagnostics.h"
#include "platform/display/Container.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/Timeline.h"
#include "platform/runtime/Runtime.h"
#include "platform/sound/Mixer.h"
#include "platform/sound/SilentAudioDevice.h"
#include "platform/sound/SoundFile.h"
#include "tests/support/PlainProps.h"

namespace tavrin::testing {

namespace fs = std::filesystem;
using gr::vop::zerva::AudioManager;
using gr::vop::zerva::MediaPlayerEvent;
using gr::vop::zerva::SoundObject;

inline std::shared_ptr<platform::Shape> box(double x, double y, double w, double h) {
  auto shape = std::make_shared<platform::Shape>();
  shape->graphics().beginFill(0x336699);
  shape->graphics().drawRect(x, y, w, h);
  return shape;
}

inline platform::TimelinePtr drawnFrames(int count, double x, double y, double w, double h) {
  auto timeline = std::make_shared<platform::Timeline>();
  timeline->totalFrames = count;
  platform::TimelineElement e;
  e.firstFrame = 1;
  e.lastFrame = count;
  e.create = [=] { return box(x, y, w, h); };
  timeline->elements.push_back(std::move(e));
  return timeline;
}

template <class T>
std::shared_ptr<T> drawn(int frames, double x, double y, double w, double h, double atX = 0, double atY = 0) {
  auto object = std::make_shared<T>();
  object->setTimeline(drawnFrames(frames, x, y, w, h));
  object->setX(atX);
  object->setY(atY);
  return object;
}

// Layout in the player (at defPos 50, 100 when shown): play 0..40, stop 50..90, the track from
// x 100 (200 long, y 10..20), the volume row at y 40: mute 0..30, steps at 40 + 30 i, 25 wide.
inline constexpr double TRACK_X = 100, TRACK_LENGTH = 200;
inline constexpr double PLAYER_X = 50, PLAYER_Y = 100;

/** The player with its drawn children in the order and of the types it needs; the guide shape
 *  may be left out, or given another length. */
inline std::shared_ptr<DruvelaAudioPlayer> makePlayer(double trackLength = TRACK_LENGTH) {
  auto player = DruvelaAudioPlayer::create();
  player->setTimeline(drawnFrames(1, 0, 0, 400, 80));
  player->addChild(drawn<AudioPlayerPlayButton>(3, 0, 0, 40, 40));
  player->addChild(drawn<gr::vop::zerva::AudioPlayerStopButton>(3, 0, 0, 40, 40, 50));
  auto progress = std::make_shared<AudioPlayerProgressControl>();
  progress->setX(TRACK_X);
  progress->setY(10);
  if (trackLength > 0) progress->addChild(box(0, 0, trackLength, 10));
  progress->addChild(drawn<AudioPlayerProgressBar>(1, 0, 0, 100, 10));
  progress->addChild(drawn<AudioPlayerHandle>(2, -10, -10, 20, 20, 0, 5));
  player->addChild(progress);
  auto volume = std::make_shared<AudioPlayerVolumeControl>();
  volume->setX(TRACK_X);
  volume->setY(40);
  volume->addChild(drawn<AudioPlayerVolumeButton>(3, 0, 0, 30, 30));
  for (int i = 0; i < 5; ++i) volume->addChild(drawn<AudioPlayerVolumeIndicator>(2, 0, 0, 25, 25, 40 + 30 * i));
  player->addChild(volume);
  player->defPos = {PLAYER_X, PLAYER_Y};
  return player;
}

class PlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    runtime.reset();
    gr::vop::zerva::RefreshManager::clear();
    gr::vop::zerva::AssetsManager::reset();
    AudioManager::clear();
    platform::Mixer::setMain(mixer);
    gr::vop::zerva::AppLocation::setFolder({});
    static int count = 0;
    root = fs::temp_directory_path() /
           ("tavrin-player-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
    fs::create_directories(root / "assets" / "sounds");
    const fs::path book = fs::path(TAVRIN_SOURCE_DIR) / "assets" / "sounds";
    fs::copy_file(book / "complete.mp3", root / "assets" / "sounds" / "narration.mp3");
    fs::copy_file(book / "correct.mp3", root / "assets" / "sounds" / "other.mp3");
    std::ofstream(root / "assets" / "sounds" / "broken.mp3") << "not a sound at all";
    using gr::vop::zerva::AppPropsManager;
    using gr::vop::zerva::CommonProps;
    AppPropsManager::resetForTests();
    AppPropsManager::setPropsObject(std::make_shared<PlainProps>());
    AppPropsManager::setProp(CommonProps::PATH_TO_ROOT, root.string() + "/");
    AppPropsManager::setProp(CommonProps::CURRENT_SWF_PATH, "externalSWF/root.svg");
    platform::setReporter([this](std::string_view line) { reports.emplace_back(line); });
  }

  void TearDown() override {
    if (player) player->destroy();
    player.reset();
    AudioManager::clear();
    gr::vop::zerva::AssetsManager::reset();
    gr::vop::zerva::RefreshManager::clear();
    runtime.reset();
    platform::Mixer::setMain(nullptr);
    gr::vop::zerva::AppPropsManager::resetForTests();
    platform::setReporter(nullptr);
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }

  /** Makes the player and puts it on the stage. */
  void place(double trackLength = TRACK_LENGTH) {
    player = makePlayer(trackLength);
    runtime.stage()->addChild(player);
  }

  /** One stage frame; the silent device moves on by the same time. */
  void frame() {
    const double before = runtime.now();
    runtime.step(runtime.nextFrameTime());
    silent->advance(runtime.now() - before);
  }
  void runFor(double ms) {
    const double until = runtime.now() + ms;
    while (runtime.nextFrameTime() <= until + 1e-9) frame();
  }
  /** Frames until every asset request has been answered. */
  void settle() {
    for (int i = 0; i < 100 && (gr::vop::zerva::AssetsManager::isBusy() ||
                                gr::vop::zerva::AssetsManager::waitingCount() > 0);
         ++i)
      frame();
    frame();
  }
  void tap(double x, double y) {
    runtime.pointerDown(x, y);
    runtime.pointerUp(x, y);
  }
  /** Shows the player with the narration registered and loaded. */
  void ready() {
    place();
    player->setSource("narration.mp3");
    player->activate();
    settle();
    runFor(500);
  }

  void tapPlay() { tap(PLAYER_X + 20, PLAYER_Y + 20); }
  void tapStop() { tap(PLAYER_X + 70, PLAYER_Y + 20); }
  void tapMute() { tap(PLAYER_X + TRACK_X + 15, PLAYER_Y + 55); }
  /** The step indicator i, from 0. */
  void tapStep(int i) { tap(PLAYER_X + TRACK_X + 40 + 30 * i + 12, PLAYER_Y + 52); }
  /** The handle's centre on the stage. */
  platform::Point handleAt() const {
    return {PLAYER_X + TRACK_X + player->progressControl()->handle()->x(), PLAYER_Y + 15};
  }

  static std::shared_ptr<SoundObject> narration() { return AudioManager::getSound("narration.mp3"); }
  static double narrationLength() {
    auto result = platform::readSoundFile(fs::path(TAVRIN_SOURCE_DIR) / "assets" / "sounds" / "complete.mp3");
    return result ? result.sound->durationMs() : -1;
  }
  std::shared_ptr<int> count(const char* type) {
    auto n = std::make_shared<int>(0);
    player->platform::EventDispatcher::addEventListener(type, [n](platform::Event&) { ++*n; });
    return n;
  }

  static inline platform::Runtime runtime{};
  std::shared_ptr<platform::SilentAudioDevice> silent = std::make_shared<platform::SilentAudioDevice>();
  std::shared_ptr<platform::Mixer> mixer = std::make_shared<platform::Mixer>(silent);
  std::shared_ptr<DruvelaAudioPlayer> player;
  fs::path root;
  std::vector<std::string> reports;
};

}  // namespace tavrin::testing
