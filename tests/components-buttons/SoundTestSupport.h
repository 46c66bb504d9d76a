/*
 * Provides a fixture in which a sound can be loaded and played without audio hardware. SetUp
 * builds a temporary assets folder for the process, points the application's properties at it and
 * installs a mixer on a silent device. A test then starts a sound, calls settle() to let loading
 * finish on the virtual clock, and asks playing(). TearDown undoes the global state, as the
 * managers and the main mixer are shared by all tests in the process.
 */
#pragma once

// The home module shown, with its own sound "hello.mp3" in a temporary assets folder, and the
// mixer on a silent device.

#include "tests/support/PlainProps.h"
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "ComponentsTestSupport.h"
#include "book/audio/AudioManager.h"
#include "book/audio/SoundObject.h"
#include "book/consts/CommonProps.h"
#include "book/interfaces/IProps.h"
#include "book/utils/AppLocation.h"
#include "book/utils/AppPropsManager.h"
#include "book/utils/AssetsManager.h"
#include "platform/sound/Mixer.h"
#include "platform/sound/SilentAudioDevice.h"

namespace tavrin::testing {

namespace fs = std::filesystem;


class SoundTest : public ComponentsTest {
 protected:
  // The base goes first, since it resets the runtime and registers the classes.
  void SetUp() override {
    ComponentsTest::SetUp();
    gr::vop::zerva::AssetsManager::reset();
    gr::vop::zerva::AudioManager::clear();
    platform::Mixer::setMain(mixer);
    gr::vop::zerva::AppLocation::setFolder({});
    // The process id keeps test programs running at the same time out of each other's folders.
    root = fs::temp_directory_path() / ("tavrin-components-" + std::to_string(::getpid()));
    fs::create_directories(root / "assets" / "sounds");
    // Tests in one process reuse the same path, so a copy left by an earlier test is overwritten
    // instead of making copy_file throw.
    fs::copy_file(fs::path(TAVRIN_SOURCE_DIR) / "assets" / "sounds" / "correct.mp3",
                  root / "assets" / "sounds" / "hello.mp3", fs::copy_options::overwrite_existing);
    using gr::vop::zerva::AppPropsManager;
    using gr::vop::zerva::CommonProps;
    AppPropsManager::resetForTests();
    AppPropsManager::setPropsObject(std::make_shared<PlainProps>());
    AppPropsManager::setProp(CommonProps::PATH_TO_ROOT, root.string() + "/");
    AppPropsManager::setProp(CommonProps::CURRENT_SWF_PATH, "externalSWF/root.svg");
  }
  // Sounds are cleared while the mixer is still installed, and the mixer is detached afterwards.
  void TearDown() override {
    gr::vop::zerva::AudioManager::clear();
    gr::vop::zerva::AssetsManager::reset();
    ComponentsTest::TearDown();
    platform::Mixer::setMain(nullptr);
    gr::vop::zerva::AppPropsManager::resetForTests();
    // With an error code, remove_all reports failure there instead of throwing out of TearDown.
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }
  /** Turns until the sound's file has arrived. */
  void settle() {
    // At most 100 turns of 1 ms, so a load that never ends cannot hang the test; the caller's own
    // expectation then fails.
    for (int i = 0; i < 100 && (gr::vop::zerva::AssetsManager::isBusy() ||
                                gr::vop::zerva::AssetsManager::waitingCount() > 0);
         ++i)
      stepBy(1);
    stepBy(1);
  }
  // False also when the manager has no such sound.
  static bool playing() {
    auto sound = gr::vop::zerva::AudioManager::findSound("hello.mp3", false);
    return sound && sound->state() == gr::vop::zerva::SoundObject::IS_PLAYING;
  }

  // Declared before mixer because members are initialised in order and the mixer takes this
  // device.
  std::shared_ptr<platform::SilentAudioDevice> silent = std::make_shared<platform::SilentAudioDevice>();
  std::shared_ptr<platform::Mixer> mixer = std::make_shared<platform::Mixer>(silent);
  fs::path root;
};

}  // namespace tavrin::testing
