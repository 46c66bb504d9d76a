#pragma once

#include <SDL.h>

#include "platform/sound/AudioDevice.h"

namespace platform::host {

/** The window host's audio output: SDL's default device, 44100 Hz stereo float, fed by the
 *  mixer from SDL's audio thread. */
class SdlAudioDevice : public platform::AudioDevice {
 public:
  SdlAudioDevice() = default;
  ~SdlAudioDevice() override;

  /** Opens and starts the default output; false (reported) when SDL has none to give. */
  bool open(Mixer& mixer) override;
  void close() override;
  /** While paused SDL takes no frames, so positions hold and no sound ends. */
  void setPaused(bool paused);

  void lock() override;
  void unlock() override;
  int rate() const override;

 private:
  static void SDLCALL fill(void* userdata, Uint8* stream, int length);

  SDL_AudioDeviceID _id = 0;
  Mixer* _mixer = nullptr;
  bool _ownsSubsystem = false;
};

}  // namespace platform::host
