/*
 * Sums the playing sounds and streams into the device's buffer and reports the end of each sound
 * on the main loop. The device side calls mix() or skip(), which move channels forward and mark a
 * finished one Consumed. On the loop, a check planned by watchEnd() turns Consumed into Ended,
 * takes the channel out of the list and calls its callback. The two sides meet only in the channel
 * lists and channel state, which the main thread touches under the device lock while the device is
 * open.
 */
#include "platform/sound/Mixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/base/Diagnostics.h"
#include "platform/sound/SilentAudioDevice.h"
#include "platform/time/Loop.h"

namespace platform {
namespace {

/** How long a hardware device that lags behind the loop's clock is given before the next look. */
constexpr double RECHECK_MS = 10;

std::shared_ptr<Mixer>& mainSlot() {
  static std::shared_ptr<Mixer> mixer;
  return mixer;
}

}  // namespace

Mixer::Mixer(std::shared_ptr<AudioDevice> device) : _device(std::move(device)), _loop(Loop::main()) {
  if (!_device) throw std::invalid_argument("A mixer needs an audio device.");
  // Done in the body, when the lists already exist, because a device may start pulling frames as
  // soon as it is open.
  if (!_device->open(*this)) {
    report("Sound output is unavailable; sounds play silently.");
    _device = std::make_shared<SilentAudioDevice>();
    _device->open(*this);
  }
  if (_device->rate() != SoundData::RATE) {
    // The destructor does not run for a constructor that throws, so the device must be closed here
    // or it would keep a reference to a dead mixer.
    _device->close();
    throw std::invalid_argument("The audio device must run at 44100 frames per second.");
  }
}

Mixer::~Mixer() {
  // Must come first: after close() no other thread calls the mixer, so the loops below need no
  // lock. They mark the channels and streams because handles kept elsewhere can outlive the mixer.
  _device->close();
  for (auto& channel : _channels) {
    channel->_state = SoundChannel::State::Stopped;
    _loop.cancel(channel->_endCheck);
  }
  for (auto& stream : _streams) {
    stream->_stopped = true;
    stream->_size = 0;
  }
}

Mixer& Mixer::main() {
  auto& mixer = mainSlot();
  if (!mixer) mixer = std::make_shared<Mixer>(std::make_shared<SilentAudioDevice>());
  return *mixer;
}

void Mixer::setMain(std::shared_ptr<Mixer> mixer) { mainSlot() = std::move(mixer); }

bool Mixer::isMain() const { return mainSlot().get() == this; }

std::shared_ptr<SoundChannel> Mixer::play(std::shared_ptr<const SoundData> sound, double startMs, double volume) {
  if (!sound) throw std::invalid_argument("A sound channel needs a sound.");
  // A start beyond the end, such as 5000 ms into a 2000 ms sound, becomes the sound's length and
  // leaves 0 ms to play.
  const std::int64_t start = std::min(SoundData::toFrames(startMs), sound->frames());
  const double remainingMs = SoundData::toMs(sound->frames() - start);
  auto channel = std::make_shared<SoundChannel>(std::move(sound), start, volume, self<Mixer>());
  {
    Lock lock(this);
    // With nothing left to play, mix() passes over the channel and the posted check still reports
    // an end.
    if (remainingMs <= 0) channel->_state = SoundChannel::State::Consumed;
    _channels.push_back(channel);
  }
  // Even for an empty remainder the check is posted rather than called, so the caller has the
  // handle, and a chance to set onEnd, before the end is reported.
  watchEnd(channel, remainingMs);
  return channel;
}

std::shared_ptr<StreamChannel> Mixer::openStream(double volume, std::size_t capacityFrames) {
  auto stream = std::make_shared<StreamChannel>(capacityFrames, volume, self<Mixer>());
  Lock lock(this);
  _streams.push_back(stream);
  return stream;
}

void Mixer::stopAll() {
  std::vector<std::shared_ptr<SoundChannel>> stopped;
  {
    Lock lock(this);
    for (auto& channel : _channels) channel->_state = SoundChannel::State::Stopped;
    // Swapped out so that the calls are cancelled, and the channels possibly destroyed, after the
    // device's thread may run again.
    stopped.swap(_channels);
  }
  for (auto& channel : stopped) _loop.cancel(channel->_endCheck);
}

// Takes no lock itself; the caller must hold it.
void Mixer::mix(std::span<float> out) {
  std::fill(out.begin(), out.end(), 0.0f);
  const auto frames = static_cast<std::int64_t>(out.size() / SoundData::CHANNELS);
  for (auto& channel : _channels) {
    if (channel->_state != SoundChannel::State::Playing) continue;
    const auto samples = channel->_sound->samples();
    // With 200 frames left and a buffer of 512, only 200 are added; the rest keeps the zeros from
    // the fill and moveOn() marks the channel Consumed.
    const std::int64_t n = std::min(frames, channel->_sound->frames() - channel->_frame);
    const float* from = samples.data() + channel->_frame * SoundData::CHANNELS;
    const float volume = channel->_volume;
    for (std::int64_t i = 0; i < n * SoundData::CHANNELS; ++i) out[i] += from[i] * volume;
    channel->moveOn(n);
  }
  for (auto& stream : _streams) stream->mixInto(out.data(), static_cast<std::size_t>(frames));
  // Clipped only after the whole sum: 0.8 + 0.7 - 0.9 gives 0.6, while clipping on the way would
  // give 0.1.
  for (float& sample : out) sample = std::clamp(sample, -1.0f, 1.0f);
}

void Mixer::skip(std::int64_t frames) {
  for (auto& channel : _channels) {
    if (channel->_state != SoundChannel::State::Playing) continue;
    channel->moveOn(std::min(frames, channel->_sound->frames() - channel->_frame));
  }
  // Channels treat a negative count as 0 in moveOn(), but cast to size_t it would become a huge
  // number for the streams.
  if (frames <= 0) return;
  for (auto& stream : _streams) stream->consume(static_cast<std::size_t>(frames));
}

std::size_t Mixer::channelCount() const {
  Lock lock(this);
  return _channels.size();
}

std::size_t Mixer::streamCount() const {
  Lock lock(this);
  return _streams.size();
}

void Mixer::watchEnd(const std::shared_ptr<SoundChannel>& channel, double afterMs) {
  // Weak references let a waiting check find the mixer or channel gone instead of prolonging its
  // life.
  std::weak_ptr<Mixer> mixer = self<Mixer>();
  std::weak_ptr<SoundChannel> weakChannel = channel;
  auto check = [mixer, weakChannel] {
    auto alive = mixer.lock();
    auto target = weakChannel.lock();
    if (alive && target) alive->checkEnd(target);
  };
  // Only a scheduled check is stored in _endCheck. A posted one cannot be cancelled through it, so
  // checkEnd() relies on the state to ignore a stopped channel.
  if (afterMs > 0)
    channel->_endCheck = _loop.schedule(_loop.now() + afterMs, std::move(check), channel);
  else
    _loop.post(std::move(check), channel);
}

void Mixer::checkEnd(const std::shared_ptr<SoundChannel>& channel) {
  using State = SoundChannel::State;
  channel->_endCheck = {};
  bool ended = false;
  double remainingMs = 0;
  {
    Lock lock(this);
    if (channel->_state == State::Playing && _device->followsLoopClock()) {
      // The loop's clock is the device's clock: the sound has reached its end by definition.
      channel->_frame = channel->_sound->frames();
      channel->_state = State::Consumed;
    }
    if (channel->_state == State::Playing) {
      // 4410 frames left means another look in 100 ms; 44 frames is about 1 ms and is raised to
      // RECHECK_MS, so the loop is not kept busy.
      remainingMs = SoundData::toMs(channel->_sound->frames() - channel->_frame);
    } else if (channel->_state == State::Consumed) {
      // Changed under the lock, so a later check takes the return below and the end is reported
      // once.
      channel->_state = State::Ended;
      ended = true;
    } else {
      return;
    }
  }
  if (!ended) {
    // The hardware has not taken every frame yet (it started late or lags): look again later.
    watchEnd(channel, std::max(remainingMs, RECHECK_MS));
    return;
  }
  // Released first and reported outside the lock, so the callback no longer finds this channel
  // counted and can call play() or stopAll(), which lock again.
  release(*channel);
  channel->reportEnd();
}

template <class Channel>
void Mixer::releaseFrom(std::vector<std::shared_ptr<Channel>>& held, const Channel& channel) {
  std::shared_ptr<Channel> released;
  {
    Lock lock(this);
    auto it = std::find_if(held.begin(), held.end(),
                           [&](const std::shared_ptr<Channel>& each) { return each.get() == &channel; });
    // Not an error: stopAll() may already have emptied the list.
    if (it == held.end()) return;
    released = std::move(*it);
    held.erase(it);
  }
  // The channel may die here, outside the lock.
}

void Mixer::release(const SoundChannel& channel) { releaseFrom(_channels, channel); }
void Mixer::release(const StreamChannel& stream) { releaseFrom(_streams, stream); }

}  // namespace platform
