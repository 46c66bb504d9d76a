#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Object.h"
#include "platform/sound/SoundData.h"

namespace platform {

class Mixer;

/** Sound that is made while it plays, such as a video's soundtrack: the main thread pushes
 *  interleaved stereo frames at SoundData::RATE into a bounded queue and the device mixes them out
 *  in the order they came. It never ends by itself; the mixer holds it until stop(). Made by
 *  Mixer::openStream. */
class StreamChannel : public Object {
 public:
  /** Half a second: a video delivers its sound about a tenth of a second ahead. */
  static constexpr std::size_t DEFAULT_CAPACITY_FRAMES = SoundData::RATE / 2;
  using Sink = std::function<void(const float* interleaved, int frames)>;

  /** capacityFrames is at least 1. */
  StreamChannel(std::size_t capacityFrames, double volume, std::weak_ptr<Mixer> mixer);

  /** Queues the frames without ever blocking. When they do not fit, the oldest queued frames are
   *  dropped to make room: what could not be played in time is late already, and the sound stays
   *  in step with the producer. Ignored after stop(). */
  void push(const float* interleaved, int frames);
  /** A sink that pushes here (fit for VideoStream::setAudioSink); once its last copy is destroyed,
   *  the channel stops. */
  Sink sink();
  /** Clamped to 0..1; heard from the next frames the device mixes. */
  void setVolume(double volume);
  /** Silences the channel for good and lets the mixer drop it; what is queued is never heard. */
  void stop();

  double volume() const;
  bool isPlaying() const;
  /** Frames pushed and not yet taken by the device. */
  std::size_t queuedFrames() const;
  std::size_t capacityFrames() const { return _capacity; }
  /** Frames dropped so far because the queue was full. */
  std::uint64_t droppedFrames() const;

 private:
  friend class Mixer;
  /** Under the device lock: adds the next queued frames, at the channel's volume, to the first
   *  `frames` frames of out (past the queue there is silence) and takes them off the queue. */
  void mixInto(float* out, std::size_t frames);
  /** Under the device lock: takes up to `frames` frames off the queue unheard. */
  void consume(std::size_t frames);

  const std::size_t _capacity;
  const std::weak_ptr<Mixer> _mixer;
  // Shared with the device's thread: changed only under the device lock.
  std::vector<float> _ring;
  std::size_t _head = 0;  // the frame index in _ring of the oldest queued frame
  std::size_t _size = 0;
  float _volume;
  bool _stopped = false;
  std::uint64_t _dropped = 0;
};

}  // namespace platform
