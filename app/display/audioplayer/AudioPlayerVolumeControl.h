#pragma once

#include <memory>
#include <vector>

#include "app/display/audioplayer/AudioPlayerVolumeButton.h"
#include "app/display/audioplayer/AudioPlayerVolumeIndicator.h"
#include "core/display/core/CoreMC.h"

namespace tavrin {

/** Five volume steps and a mute toggle. Sends "volumeUpdated" on every setVolume. Starts at step 5
 *  with every indicator on once its drawn parts are there. */
class AudioPlayerVolumeControl : public gr::vop::CoreMC {
 public:
  static constexpr int STEPS = 5;

  AudioPlayerVolumeControl();

  void activate() override;
  void deactivate() override;

  /** The step, 0 (muted) to 5; a step above 0 puts the mute button UP. */
  void setVolume(int step);

  /** The step ÷ 5: 1 at step 5, 0 when muted. */
  double volume() const { return static_cast<double>(_volume) / STEPS; }
  int step() const { return _volume; }
  int volumeBeforeMute() const { return _volumeBeforeMute; }
  const std::vector<std::shared_ptr<AudioPlayerVolumeIndicator>>& indicators() const { return _indicators; }
  const std::shared_ptr<AudioPlayerVolumeButton>& volumeButton() const { return _volumeButton; }

  /** Finds the drawn parts once they are there and sets step 5. */
  void takeParts();

 protected:
  void initWithStage(platform::Event* event = nullptr) override;

 private:
  void mutePressed();
  void indicatorSelected(std::size_t index);

  std::shared_ptr<AudioPlayerVolumeButton> _volumeButton;
  std::vector<std::shared_ptr<AudioPlayerVolumeIndicator>> _indicators;
  std::vector<gr::vop::EventListener> _indicatorListeners;
  int _volumeBeforeMute = 0;
  int _volume = STEPS;
  bool _hasParts = false;
};

}  // namespace tavrin
