#include "platform/sound/SoundData.h"

#include <algorithm>
#include <cmath>

namespace platform {

SoundData::SoundData(std::vector<float> samples) : _samples(std::move(samples)) {
  _samples.resize(_samples.size() - _samples.size() % CHANNELS);
}

std::int64_t SoundData::toFrames(double ms) {
  if (!(ms > 0)) return 0;
  double frames = std::round(ms * RATE / 1000.0);
  // Far beyond any sound's length; keeps the conversion defined for huge inputs.
  constexpr double limit = 1e15;
  return static_cast<std::int64_t>(std::min(frames, limit));
}

}  // namespace platform
