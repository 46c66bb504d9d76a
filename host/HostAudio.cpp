/*
 * Puts a mixer on the device it is given and installs it as the main one, then finds out by cast
 * which kind of device the mixer kept. The two cast results decide whether advanceTo or setPaused
 * has an effect.
 */
#include "host/HostAudio.h"

#include "host/SdlAudioDevice.h"
#include "platform/sound/SilentAudioDevice.h"

namespace platform::host {

std::unique_ptr<HostAudio> HostAudio::silent(double nowMs) {
  return std::make_unique<HostAudio>(std::make_shared<SilentAudioDevice>(), nowMs);
}

std::unique_ptr<HostAudio> HostAudio::systemOutput(double nowMs) {
  return std::make_unique<HostAudio>(std::make_shared<SdlAudioDevice>(), nowMs);
}

HostAudio::HostAudio(std::shared_ptr<AudioDevice> device, double nowMs)
    : _mixer(std::make_shared<Mixer>(std::move(device))), _clockMs(nowMs) {
  // The mixer puts a silent device in place of one without output: look at the one it kept.
  _silent = dynamic_cast<SilentAudioDevice*>(&_mixer->device());
  _output = dynamic_cast<SdlAudioDevice*>(&_mixer->device());
  Mixer::setMain(_mixer);
}

HostAudio::~HostAudio() {
  if (_mixer->isMain()) Mixer::setMain(nullptr);
}

void HostAudio::advanceTo(double nowMs) {
  // The negated comparison also turns away a NaN time, which would otherwise stay in _clockMs.
  if (!(nowMs > _clockMs)) return;
  if (_silent) _silent->advance(nowMs - _clockMs);
  _clockMs = nowMs;
}

void HostAudio::setPaused(bool paused) {
  if (_output) _output->setPaused(paused);
}

}  // namespace platform::host
