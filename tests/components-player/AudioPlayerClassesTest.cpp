/*
 * Checks that registerAudioPlayerClasses makes the player and its parts available by name in a
 * ClassSpace. The base classes and the observer interface are defined first, then the player is
 * created and has to install itself as a side effect of being made.
 */
#include "PlayerFixture.h"
#include "app/display/audioplayer/AudioPlayerClasses.h"
#include "platform/reflect/ClassSpace.h"

namespace tavrin::testing {
namespace {

class AudioPlayerClassesTest : public PlayerTest {};

TEST_F(AudioPlayerClassesTest, PlayerMadeByNameInstallsItself) {
  platform::ClassSpace space("player-test");
  space.define("gr.vop.display.core.CoreMC");
  space.define("gr.vop.display.components.buttons.CoreButton").base("gr.vop.display.core.CoreMC");
  space.define("gr.vop.zerva.interfaces.IRefreshObserver");
  registerAudioPlayerClasses(space);
  // The cast gives null if the name yields another type, and the assertion then ends the test
  // before the pointer is used.
  auto made = std::dynamic_pointer_cast<DruvelaAudioPlayer>(space.create("tavrin.display.audioplayer.DruvelaAudioPlayer"));
  ASSERT_TRUE(made);
  EXPECT_EQ(AudioManager::audioPlayer().get(), made.get());
  EXPECT_TRUE(gr::vop::zerva::RefreshManager::isRegistered(made.get()));
  EXPECT_FALSE(made->visible());
  for (const char* name : {"AudioPlayerPlayButton", "AudioPlayerVolumeButton", "AudioPlayerProgressBar",
                           "AudioPlayerHandle", "AudioPlayerProgressControl", "AudioPlayerVolumeIndicator",
                           "AudioPlayerVolumeControl"})
    EXPECT_TRUE(space.create(std::string("tavrin.display.audioplayer.") + name)) << name;
  auto toggle = std::dynamic_pointer_cast<AudioPlayerPlayButton>(
      space.create("tavrin.display.audioplayer.AudioPlayerPlayButton"));
  ASSERT_TRUE(toggle);
  EXPECT_TRUE(toggle->isToggle());
  // Creation put the player on the shared RefreshManager list, so destroy takes it off again
  // before the test ends.
  made->destroy();
}

}  // namespace
}  // namespace tavrin::testing
