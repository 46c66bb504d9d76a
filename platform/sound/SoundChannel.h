#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/base/Object.h"
#include "platform/sound/SoundData.h"
#include "platform/time/Loop.h"

namespace platform {

class Mixer;

/** One playing of a sound, made by Mixer::play. The handle may be dropped: the mixer keeps the
 *  channel playing until its end unless it is stopped. */
class SoundChannel : public Object {
 public:
  SoundChannel(std::shared_ptr<const SoundData> sound, std::int64_t startFrame, double volume,
               std::weak_ptr<Mixer> mixer);

  /** Runs once on the main loop when the sound has played to its end by itself, never after
   *  stop(), and not at all once the owner is gone. Replaces an earlier callback. */
  void onEnd(std::function<void()> callback, WeakObject owner = {});
  /** Clamped to 0..1; heard from the next frames the device mixes. */
  void setVolume(double volume);
  /** Silences the channel for good. Harmless after its end. */
  void stop();

  /** Milliseconds into the sound: where it stopped after stop(), its length after its end. */
  double position() const;
  double volume() const { return _volume; }
  /** Until it is stopped or its end has been reported. */
  bool isPlaying() const;
  const std::shared_ptr<const SoundData>& sound() const { return _sound; }

 private:
  friend class Mixer;
  enum class State {
    Playing,
    Consumed,  // the device has taken its last frame; the end is not reported yet
    Ended,
    Stopped,
  };
  static float clampVolume(double volume);
  void moveOn(std::int64_t frames);
  void reportEnd();

  const std::shared_ptr<const SoundData> _sound;
  const std::weak_ptr<Mixer> _mixer;
  // Shared with the device's thread: changed only under the device lock.
  std::int64_t _frame;
  float _volume;
  State _state = State::Playing;
  // Main thread only.
  CallId _endCheck;
  std::function<void()> _onEnd;
  WeakObject _onEndOwner;
  bool _onEndOwned = false;
};

}  // namespace platform
