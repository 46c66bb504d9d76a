#pragma once

#include "platform/sound/AudioDevice.h"

namespace platform {

/** The headless host's device: no output, and frames move only when the runtime advances it with
 *  its virtual clock. Sounds end through the loop at the instant the clock reaches their length. */
class SilentAudioDevice : public AudioDevice {
 public:
  bool open(Mixer& mixer) override;
  void close() override;

  /** Consumes ms worth of frames: every playing channel moves on by ms, none past its end. */
  void advance(double ms);

  void lock() override {}
  void unlock() override {}
  int rate() const override;
  bool followsLoopClock() const override { return true; }

 private:
  Mixer* _mixer = nullptr;
  double _carry = 0;
};

}  // namespace platform
