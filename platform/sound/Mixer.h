#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/base/Object.h"
#include "platform/sound/AudioDevice.h"
#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundData.h"
#include "platform/sound/StreamChannel.h"

namespace platform {

class Loop;

/** Plays sounds on channels, and sound made while it plays on stream channels, and mixes them for
 *  an audio device, at SoundData::RATE in stereo. Everything but mix() and skip() belongs to the
 *  main thread; ends are reported on Loop::main(). Always held by std::shared_ptr. */
class Mixer : public Object {
 public:
  /** Opens the device; a device without output is replaced by a silent one, so that sounds still
   *  end on time. */
  explicit Mixer(std::shared_ptr<AudioDevice> device);
  /** Closes the device; channels still playing stop without reporting an end, streams stop too. */
  ~Mixer() override;

  /** The application's mixer: the one the host installed, or else a silent one. */
  static Mixer& main();
  static void setMain(std::shared_ptr<Mixer> mixer);
  /** Whether this is the mixer installed with setMain. */
  bool isMain() const;

  /** Starts the sound at startMs (clamped to its length) with a volume from 0 to 1 (clamped).
   *  The mixer holds the channel until it ends or is stopped, whether or not the handle is kept. */
  std::shared_ptr<SoundChannel> play(std::shared_ptr<const SoundData> sound, double startMs = 0, double volume = 1);
  /** Opens a stream channel with room for capacityFrames queued frames; the mixer holds it until
   *  it is stopped. */
  std::shared_ptr<StreamChannel> openStream(double volume = 1,
                                            std::size_t capacityFrames = StreamChannel::DEFAULT_CAPACITY_FRAMES);
  /** Stops every sound channel; none of them reports an end. Stream channels belong to their
   *  producers and go on. */
  void stopAll();

  /** For the device's thread, under the device lock: the sum of all channels and streams, clipped
   *  to -1..1, as interleaved stereo; every channel moves on, and every stream gives up, the
   *  frames written. */
  void mix(std::span<float> out);
  /** Moves every channel and stream on by that many frames without producing output. */
  void skip(std::int64_t frames);

  /** Channels playing, or played to their end but not yet reported. */
  std::size_t channelCount() const;
  /** Stream channels open (not stopped). */
  std::size_t streamCount() const;
  AudioDevice& device() const { return *_device; }

 private:
  friend class SoundChannel;
  friend class StreamChannel;

  /** Holds the device lock for a scope; does nothing without a mixer. */
  class Lock {
   public:
    explicit Lock(const Mixer* mixer) : _device(mixer ? mixer->_device.get() : nullptr) {
      if (_device) _device->lock();
    }
    ~Lock() {
      if (_device) _device->unlock();
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

   private:
    AudioDevice* _device;
  };

  void watchEnd(const std::shared_ptr<SoundChannel>& channel, double afterMs);
  void checkEnd(const std::shared_ptr<SoundChannel>& channel);
  void release(const SoundChannel& channel);
  void release(const StreamChannel& stream);
  template <class Channel>
  void releaseFrom(std::vector<std::shared_ptr<Channel>>& held, const Channel& channel);

  std::shared_ptr<AudioDevice> _device;
  Loop& _loop;
  // Shared with the device's thread: changed only under the device lock.
  std::vector<std::shared_ptr<SoundChannel>> _channels;
  std::vector<std::shared_ptr<StreamChannel>> _streams;
};

}  // namespace platform
