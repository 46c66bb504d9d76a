/*
 * Keeps the position, volume and state of one playing sound. Its public methods lock the mixer's
 * device, or go on without a lock once the mixer is gone, while moveOn() relies on its caller's
 * lock. A channel leaves the mixer through stop(), which drops the callback, or through the
 * mixer's end check, which calls reportEnd().
 */
#include "platform/sound/SoundChannel.h"

#include <algorithm>
#include <cmath>

#include "platform/sound/Mixer.h"

namespace platform {

SoundChannel::SoundChannel(std::shared_ptr<const SoundData> sound, std::int64_t startFrame, double volume,
                           std::weak_ptr<Mixer> mixer)
    : _sound(std::move(sound)), _mixer(std::move(mixer)), _frame(startFrame), _volume(clampVolume(volume)) {}

void SoundChannel::onEnd(std::function<void()> callback, WeakObject owner) {
  WeakObject none;
  // Tells an owner never given from one that has already died: an expired pointer still differs
  // from an empty one in ownership order.
  _onEndOwned = owner.owner_before(none) || none.owner_before(owner);
  _onEnd = std::move(callback);
  _onEndOwner = std::move(owner);
}

void SoundChannel::setVolume(double volume) {
  const float clamped = clampVolume(volume);
  auto mixer = _mixer.lock();
  Mixer::Lock lock(mixer.get());
  _volume = clamped;
}

void SoundChannel::stop() {
  // The release below may drop the last other reference to this channel.
  auto keepAlive = self<SoundChannel>();
  auto mixer = _mixer.lock();
  {
    Mixer::Lock lock(mixer.get());
    if (_state == State::Ended || _state == State::Stopped) return;
    _state = State::Stopped;
  }
  _onEnd = nullptr;
  if (!mixer) return;
  mixer->_loop.cancel(_endCheck);
  _endCheck = {};
  mixer->release(*this);
}

double SoundChannel::position() const {
  auto mixer = _mixer.lock();
  Mixer::Lock lock(mixer.get());
  return SoundData::toMs(_frame);
}

bool SoundChannel::isPlaying() const {
  auto mixer = _mixer.lock();
  Mixer::Lock lock(mixer.get());
  return _state == State::Playing || _state == State::Consumed;
}

float SoundChannel::clampVolume(double volume) {
  // std::clamp would let NaN through into the mix.
  if (std::isnan(volume)) return 0;
  return static_cast<float>(std::clamp(volume, 0.0, 1.0));
}

void SoundChannel::moveOn(std::int64_t frames) {
  _frame += std::max<std::int64_t>(frames, 0);
  if (_frame >= _sound->frames()) _state = State::Consumed;
}

void SoundChannel::reportEnd() {
  // Moved out first, so the callback runs at most once and may set a new one meanwhile.
  auto callback = std::move(_onEnd);
  _onEnd = nullptr;
  if (!callback) return;
  if (!_onEndOwned) {
    callback();
  } else if (auto owner = _onEndOwner.lock()) {
    callback();
  }
}

}  // namespace platform
