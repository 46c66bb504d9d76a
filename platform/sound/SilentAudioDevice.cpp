#include "platform/sound/SilentAudioDevice.h"

#include <algorithm>
#include <cmath>

#include "platform/sound/Mixer.h"

namespace platform {

bool SilentAudioDevice::open(Mixer& mixer) {
  _mixer = &mixer;
  _carry = 0;
  return true;
}

void SilentAudioDevice::close() { _mixer = nullptr; }

void SilentAudioDevice::advance(double ms) {
  if (!_mixer || !(ms > 0) || std::isinf(ms)) return;
  // Fractions of a frame are carried over, so many short steps add up to the exact time.
  _carry += ms * SoundData::RATE / 1000.0;
  const double whole = std::floor(_carry);
  _carry -= whole;
  constexpr double longerThanAnySound = 1e15;
  _mixer->skip(static_cast<std::int64_t>(std::min(whole, longerThanAnySound)));
}

int SilentAudioDevice::rate() const { return SoundData::RATE; }

}  // namespace platform
