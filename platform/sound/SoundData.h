#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

/** A decoded sound in the mixer's format: interleaved stereo float samples at 44100 Hz.
 *  Immutable once made, so one instance is shared by every channel that plays it. */
class SoundData {
 public:
  static constexpr int RATE = 44100;
  static constexpr int CHANNELS = 2;

  /** Takes interleaved left/right samples at RATE; an unpaired last sample is dropped. */
  explicit SoundData(std::vector<float> samples);

  std::span<const float> samples() const { return _samples; }
  std::int64_t frames() const { return static_cast<std::int64_t>(_samples.size() / CHANNELS); }
  int rate() const { return RATE; }
  double durationMs() const { return toMs(frames()); }

  static double toMs(std::int64_t frames) { return static_cast<double>(frames) * 1000.0 / RATE; }
  /** The frame nearest to a time, never below 0. */
  static std::int64_t toFrames(double ms);

 private:
  std::vector<float> _samples;
};

}  // namespace platform
