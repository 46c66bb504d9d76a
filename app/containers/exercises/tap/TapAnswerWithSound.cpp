/*
 * Adds a sound to an answer, played at one of two moments: on selection, or, with
 * _playSoundOnMatch set, when a copy is taken for a slot. An empty name means silence.
 */
#include "app/containers/exercises/tap/TapAnswerWithSound.h"

#include "book/audio/AudioManager.h"

namespace tavrin {

using gr::vop::zerva::AudioManager;

void TapAnswerWithSound::mouseClick(platform::MouseEvent& event) {
  // toggleSelection stands first in the condition so that it runs on every click. The base called
  // next is ButtonWithContent, because TapAnswer::mouseClick would toggle a second time.
  if (toggleSelection() && !_playSoundOnMatch) playOwnSound();
  ButtonWithContent::mouseClick(event);
}

std::shared_ptr<platform::TimelineClip> TapAnswerWithSound::getClone() {
  auto clone = TapAnswer::getClone();
  if (_playSoundOnMatch) playOwnSound();
  return clone;
}

void TapAnswerWithSound::setSettings(const platform::Value& settings) {
  TapAnswer::setSettings(settings);
  if (!settings.isRecord()) return;
  const platform::Value& sound = settings.get("sound");
  _sound = sound.isText() ? sound.asText() : std::string();
  const platform::Value& onMatch = settings.get("playSoundOnMatch");
  _playSoundOnMatch = onMatch.isBool() && onMatch.asBool();
}

void TapAnswerWithSound::playOwnSound() {
  if (!_sound.empty()) AudioManager::loadSound(_sound);
}

void TapAnswerWithSound::refresh() {
  TapAnswer::refresh();
  if (!_sound.empty()) AudioManager::stop(_sound);
}

void TapAnswerWithSound::destroy() {
  if (!_sound.empty()) AudioManager::stop(_sound);
  TapAnswer::destroy();
}

}  // namespace tavrin
