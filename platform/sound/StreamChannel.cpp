/*
 * Queues stereo frames from a producer in a ring buffer and adds them to the device's output. The
 * oldest queued frame sits at _head, and the _size frames from there, wrapping at _capacity, are
 * waiting. push writes behind them and consume moves _head past frames that are done. Both sides
 * meet under Mixer::Lock: push, stop and the getters here take it themselves, while mixInto and
 * consume expect their caller to hold it.
 */
#include "platform/sound/StreamChannel.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/sound/Mixer.h"

namespace platform {
namespace {

constexpr std::size_t CHANNELS = SoundData::CHANNELS;

float clampVolume(double volume) {
  // std::clamp would hand NaN through, so it is turned into silence first.
  if (std::isnan(volume)) return 0;
  return static_cast<float>(std::clamp(volume, 0.0, 1.0));
}

/** Stops the channel when the last copy of a sink goes. */
class Feed {
 public:
  explicit Feed(std::weak_ptr<StreamChannel> channel) : _channel(std::move(channel)) {}
  ~Feed() {
    if (auto channel = _channel.lock()) channel->stop();
  }
  Feed(const Feed&) = delete;
  Feed& operator=(const Feed&) = delete;

  void push(const float* interleaved, int frames) const {
    if (auto channel = _channel.lock()) channel->push(interleaved, frames);
  }

 private:
  std::weak_ptr<StreamChannel> _channel;
};

}  // namespace

StreamChannel::StreamChannel(std::size_t capacityFrames, double volume, std::weak_ptr<Mixer> mixer)
    : _capacity(capacityFrames), _mixer(std::move(mixer)), _volume(clampVolume(volume)) {
  if (_capacity == 0) throw std::invalid_argument("A stream channel needs room for at least one frame.");
  _ring.resize(_capacity * CHANNELS);
}

void StreamChannel::push(const float* interleaved, int frames) {
  if (!interleaved || frames <= 0) return;
  auto count = static_cast<std::size_t>(frames);
  // Of more frames than the queue holds, only the newest can survive.
  const std::size_t skipped = count > _capacity ? count - _capacity : 0;
  interleaved += skipped * CHANNELS;
  count -= skipped;
  auto mixer = _mixer.lock();
  Mixer::Lock lock(mixer.get());
  if (_stopped) return;
  _dropped += skipped;
  if (_size + count > _capacity) {
    // With room for 10 frames, 8 queued and 5 arriving, 3 are dropped: _head moves on by 3, _size
    // falls to 5 and then reaches 10. As count is at most _capacity by now, drop never exceeds
    // _size.
    const std::size_t drop = _size + count - _capacity;
    _head = (_head + drop) % _capacity;
    _size -= drop;
    _dropped += drop;
  }
  std::size_t tail = (_head + _size) % _capacity;
  for (std::size_t left = count; left > 0;) {
    const std::size_t run = std::min(left, _capacity - tail);
    std::copy_n(interleaved, run * CHANNELS, _ring.begin() + static_cast<std::ptrdiff_t>(tail * CHANNELS));
    interleaved += run * CHANNELS;
    left -= run;
    tail = (tail + run) % _capacity;
  }
  _size += count;
}

StreamChannel::Sink StreamChannel::sink() {
  // std::function needs a copyable target and Feed is not, so the copies share one Feed, whose
  // destructor stops the channel. Feed holds the channel weakly: a sink does not keep it alive.
  auto feed = std::make_shared<const Feed>(self<StreamChannel>());
  return [feed](const float* interleaved, int frames) { feed->push(interleaved, frames); };
}

void StreamChannel::setVolume(double volume) {
  const float clamped = clampVolume(volume);
  auto mixer = _mixer.lock();
  Mixer::Lock lock(mixer.get());
  _volume = clamped;
}

void StreamChannel::stop() {
  // The mixer may hold the last reference to this channel; keepAlive carries it through release.
  auto keepAlive = self<StreamChannel>();
  auto mixer = _mixer.lock();
  {
    Mixer::Lock lock(mixer.get());
    if (_stopped) return;
    _stopped = true;
    _size = 0;
  }
  if (mixer) mixer->release(*this);
}

double StreamChannel::volume() const {
  auto mixer = _mixer.lock();
  Mixer::Lock lock(mixer.get());
  return _volume;
}

bool StreamChannel::isPlaying() const {
  auto mixer = _mixer.lock();
  Mixer::Lock lock(mixer.get());
  return !_stopped;
}

std::size_t StreamChannel::queuedFrames() const {
  auto mixer = _mixer.lock();
  Mixer::Lock lock(mixer.get());
  return _size;
}

std::uint64_t StreamChannel::droppedFrames() const {
  auto mixer = _mixer.lock();
  Mixer::Lock lock(mixer.get());
  return _dropped;
}

void StreamChannel::mixInto(float* out, std::size_t frames) {
  if (_stopped) return;
  std::size_t left = std::min(frames, _size);
  // A queue that wraps takes two rounds: with _capacity 10, _head 8 and 5 frames to mix, the first
  // adds frames 8 and 9, consume sets _head to 0, and the second adds 0 to 2.
  while (left > 0) {
    const std::size_t run = std::min(left, _capacity - _head);
    const float* from = _ring.data() + _head * CHANNELS;
    for (std::size_t i = 0; i < run * CHANNELS; ++i) out[i] += from[i] * _volume;
    out += run * CHANNELS;
    left -= run;
    consume(run);
  }
}

void StreamChannel::consume(std::size_t frames) {
  const std::size_t n = std::min(frames, _size);
  _head = _size == n ? 0 : (_head + n) % _capacity;
  _size -= n;
}

}  // namespace platform
