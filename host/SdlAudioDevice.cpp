#include "host/SdlAudioDevice.h"

#include <cstring>
#include <span>
#include <string>

#include "platform/base/Diagnostics.h"
#include "platform/sound/Mixer.h"

namespace platform::host {

SdlAudioDevice::~SdlAudioDevice() { close(); }

bool SdlAudioDevice::open(Mixer& mixer) {
  close();
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      report(std::string("Audio device could not be opened: ") + SDL_GetError());
      return false;
    }
    _ownsSubsystem = true;
  }
  _mixer = &mixer;
  SDL_AudioSpec wanted{};
  wanted.freq = SoundData::RATE;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = SoundData::CHANNELS;
  wanted.samples = 1024;
  wanted.callback = &SdlAudioDevice::fill;
  wanted.userdata = this;
  SDL_AudioSpec obtained{};
  // No changes allowed: SDL converts to whatever the hardware wants, so the mixer's format holds.
  _id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (_id == 0) {
    report(std::string("Audio device could not be opened: ") + SDL_GetError());
    close();
    return false;
  }
  SDL_PauseAudioDevice(_id, 0);
  return true;
}

void SdlAudioDevice::close() {
  if (_id != 0) {
    // Waits for the audio thread to finish: the mixer is not called after this.
    SDL_CloseAudioDevice(_id);
    _id = 0;
  }
  _mixer = nullptr;
  if (_ownsSubsystem) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _ownsSubsystem = false;
  }
}

void SdlAudioDevice::setPaused(bool paused) {
  if (_id != 0) SDL_PauseAudioDevice(_id, paused ? 1 : 0);
}

void SdlAudioDevice::lock() {
  if (_id != 0) SDL_LockAudioDevice(_id);
}

void SdlAudioDevice::unlock() {
  if (_id != 0) SDL_UnlockAudioDevice(_id);
}

int SdlAudioDevice::rate() const { return SoundData::RATE; }

void SDLCALL SdlAudioDevice::fill(void* userdata, Uint8* stream, int length) {
  // SDL calls this on its audio thread holding the same lock as SDL_LockAudioDevice, so the
  // mixer's state is read under the device lock.
  auto* device = static_cast<SdlAudioDevice*>(userdata);
  if (!device->_mixer) {
    std::memset(stream, 0, static_cast<std::size_t>(length));
    return;
  }
  device->_mixer->mix(std::span(reinterpret_cast<float*>(stream), static_cast<std::size_t>(length) / sizeof(float)));
}

}  // namespace platform::host
