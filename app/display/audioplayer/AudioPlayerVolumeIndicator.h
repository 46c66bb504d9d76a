#pragma once

#include "core/display/core/CoreMC.h"

namespace tavrin {

/** One volume step: frame 1 off, frame 2 on. A click sets it on and tells its control. */
class AudioPlayerVolumeIndicator : public gr::vop::CoreMC {
 public:
  static constexpr const char* SELECTED = "indicatorSelected";

  AudioPlayerVolumeIndicator();

  /** Hand cursor, listens for clicks. */
  void activate() override;
  void deactivate() override;

  void setState(bool on);
  bool isON() const { return _isON; }
 private:
  void clicked();

  bool _isON = false;
  gr::vop::EventListener _clickListener;
};

}  // namespace tavrin
