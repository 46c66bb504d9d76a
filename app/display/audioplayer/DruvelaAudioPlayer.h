#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/display/audioplayer/AudioPlayerPlayButton.h"
#include "app/display/audioplayer/AudioPlayerProgressControl.h"
#include "app/display/audioplayer/AudioPlayerVolumeControl.h"
#include "book/audio/IAudioPlayer.h"
#include "book/audio/SoundObject.h"
#include "book/display/components/buttons/AudioPlayerStopButton.h"
#include "book/interfaces/IRefreshObserver.h"
#include "core/display/core/CoreMC.h"
#include "platform/base/Geometry.h"

namespace tavrin {

/** The narration player of the button bar: play/pause, stop, a progress track with a draggable
 *  handle and a volume control, drawn as its children. Made with create(), which installs it as
 *  AudioManager's audioPlayer and as the refresh observer registered at that moment. Hidden and
 *  inactive at first. Sends "startedPlaying" (at every play start, also while the narration is
 *  still loading or when its file failed to load), "paused" and "stoppedPlaying" to every
 *  listener registered for them. */
class DruvelaAudioPlayer : public gr::vop::CoreMC,
                           public virtual gr::vop::zerva::IAudioPlayer,
                           public gr::vop::zerva::IRefreshObserver {
 public:
  static constexpr double SHOW_SECONDS = 0.4;
  /** How far below defPos the player slides from and to. */
  static constexpr double SLIDE = 20;
  /** The progress track's y on a touch screen, where the volume control is hidden. */
  static constexpr double TOUCH_PROGRESS_Y = 39;

  /** Creates the player, installs it as AudioManager's audioPlayer and registers it for refresh. */
  static std::shared_ptr<DruvelaAudioPlayer> create();
  /** For the registry's factory only; use create(). */
  DruvelaAudioPlayer();
  ~DruvelaAudioPlayer() override;

  /** Shows the player and arms its controls. */
  void activate() override;
  /** Disarms the controls, stops the narration and hides the player, also when inactive already. */
  void deactivate() override;
  /** Cancels its polling, the drag of its track and its tweens, and leaves the refresh list. */
  void destroy() override;

  /** Stops the narration of the source given before, then registers the new one without playing. */
  void setSource(const std::string& source) override;
  void playAudio() final;
  void pauseAudio() final;
  void stopAudio() final;
  void refresh() override;

  /** The player's own events ("startedPlaying", "paused", "stoppedPlaying") take any number of
   *  listeners, each called once per event; other types keep CoreMC's one-listener rule. */
  void addEventListener(std::string_view type, gr::vop::EventListener listener, bool useCapture = false,
                        int priority = 0, bool useWeakReference = true);
  void removeEventListener(std::string_view type, const gr::vop::EventListener& listener, bool useCapture = false);

  /** The narration's position in ms; 0 before the first play. */
  int progress() const override;
  const std::string& source() const { return _source; }
  bool isPolling() const { return _polling; }

  const std::shared_ptr<AudioPlayerPlayButton>& playButton() const { return _playButton; }
  const std::shared_ptr<gr::vop::zerva::AudioPlayerStopButton>& stopButton() const { return _stopButton; }
  const std::shared_ptr<AudioPlayerProgressControl>& progressControl() const { return _progressControl; }
  const std::shared_ptr<AudioPlayerVolumeControl>& volumeControl() const { return _volumeControl; }

  /** The player's place in its parent when shown. */
  platform::Point defPos{605, -65};

 protected:
  void initWithStage(platform::Event* event = nullptr) override;

 private:
  struct OwnListener {
    std::string type;
    gr::vop::EventListener listener;
    platform::ListenerId id;
  };
  static bool isOwnEvent(std::string_view type);

  /** Finds the four drawn controls once they are there, and lays them out for a touch screen. */
  void takeControls();
  void send(const char* type);
  void startPolling();
  void stopPolling();
  void poll();
  void show();
  void hide();

  void playPressed();
  void stopClicked();
  void progressUpdated();
  void volumeUpdated();

  std::shared_ptr<AudioPlayerPlayButton> _playButton;
  std::shared_ptr<gr::vop::zerva::AudioPlayerStopButton> _stopButton;
  std::shared_ptr<AudioPlayerProgressControl> _progressControl;
  std::shared_ptr<AudioPlayerVolumeControl> _volumeControl;
  std::shared_ptr<gr::vop::zerva::SoundObject> sound;
  std::string _source;

  std::vector<OwnListener> _ownListeners;
  bool _polling = false;
  /** Play was asked for before the narration's file had arrived: the track learns its length once
   *  it has. */
  bool _durationPending = false;
};

}  // namespace tavrin
