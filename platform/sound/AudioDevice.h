#pragma once

namespace platform {

class Mixer;

/** Where the mixer's frames go. A device may pull frames on a thread of its own; the main thread
 *  changes mixer state only between lock() and unlock(). */
class AudioDevice {
 public:
  AudioDevice() = default;
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  virtual ~AudioDevice() = default;

  /** Starts pulling frames from mixer.mix(); false when there is no output (the device reports why). */
  virtual bool open(Mixer& mixer) = 0;
  /** Once it returns, the mixer is never called again. Harmless when not open. */
  virtual void close() = 0;

  /** Keeps the device's thread out of the mixer until unlock(). */
  virtual void lock() = 0;
  virtual void unlock() = 0;

  /** Frames per second it consumes; the mixer works at SoundData::RATE only. */
  virtual int rate() const = 0;
  /** True when frames are consumed in step with the main loop's clock instead of by hardware:
   *  a sound then ends exactly when the loop's clock reaches its length. */
  virtual bool followsLoopClock() const { return false; }
};

}  // namespace platform
