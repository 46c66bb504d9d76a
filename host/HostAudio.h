#pragma once

#include <memory>

#include "platform/sound/AudioDevice.h"
#include "platform/sound/Mixer.h"

namespace platform {
class SilentAudioDevice;
}

namespace platform::host {

class SdlAudioDevice;

/** A host's sound: the mixer on an audio device, installed as Mixer::main() for as long as it
 *  lives. On the silent device (the headless host's, or the window's when the machine has no
 *  output) the host's clock moves the frames; on SDL's device the hardware does. */
class HostAudio {
 public:
  /** The mixer on a silent device whose clock stands at nowMs. */
  static std::unique_ptr<HostAudio> silent(double nowMs);
  /** The mixer on SDL's default output; without one, on a silent device (reported). */
  static std::unique_ptr<HostAudio> systemOutput(double nowMs);

  HostAudio(std::shared_ptr<AudioDevice> device, double nowMs);
  /** Uninstalls the mixer (when it is still the main one) and closes its device: sounds still
   *  playing stop without an end. */
  ~HostAudio();
  HostAudio(const HostAudio&) = delete;
  HostAudio& operator=(const HostAudio&) = delete;

  /** The host's clock reached nowMs: a silent device consumes the frames of the time since the
   *  last call. An earlier time changes nothing. */
  void advanceTo(double nowMs);
  /** The application went to the background (true) or came back: SDL's output stops taking
   *  frames, so positions hold and no sound ends, until it comes back. The silent device follows
   *  the loop's clock either way. */
  void setPaused(bool paused);

  Mixer& mixer() const { return *_mixer; }
  /** Whether the frames move with the host's clock rather than with hardware. */
  bool isSilent() const { return _silent != nullptr; }

 private:
  std::shared_ptr<Mixer> _mixer;
  SilentAudioDevice* _silent = nullptr;
  SdlAudioDevice* _output = nullptr;
  double _clockMs;
};

}  // namespace platform::host
