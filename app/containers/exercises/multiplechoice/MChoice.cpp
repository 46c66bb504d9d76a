/*
 * Shows one answer as open or found and lets a tap light a glow that a one-shot timer removes.
 * setView changes the frame and the solved flag together, and mouseClick uses that flag to choose
 * between reporting a tap and replaying the sound.
 */
#include "app/containers/exercises/multiplechoice/MChoice.h"

#include "book/audio/AudioManager.h"
#include "core/utils/VisualUtil.h"
#include "core/utils/log.h"
#include "platform/time/TimerEvent.h"

namespace tavrin {

using gr::vop::VisualUtil;
using gr::vop::zerva::AudioManager;

void MChoice::initWithComponents() {
  ButtonWithContent::initWithComponents();
  _content = getFirstChildOfType<platform::TimelineClip>();
  if (!_content) gr::vop::log("content error: a choice without a clip to show");
  setView(false);
}

void MChoice::setView(bool found) {
  if (_content) _content->gotoAndStop(found ? 2 : 1);
  // The flag is set even when the clip is missing, so solving does not depend on the drawing.
  _isSolved = found;
}

void MChoice::mouseClick(platform::MouseEvent& event) {
  if (!_retainSound || !_isSolved) {
    ButtonWithContent::mouseClick(event);
    return;
  }
  if (_isCorrect && !_sound.empty()) AudioManager::loadSound(_sound);
}

void MChoice::indicateChoice() {
  setView(_isCorrect);
  // Without this, a second tap 1000 ms after the first would lose its glow after 500 ms, when the
  // older timer fired.
  cancelGlowTimer();
  setFilters({_isCorrect ? VisualUtil::GREEN_GF : VisualUtil::RED_GF});
  _glowTimer = std::make_shared<platform::Timer>(GLOW_MS, 1);
  // The choice owns the timer and the timer holds this callback, so a strong pointer in it would
  // form an ownership cycle.
  std::weak_ptr<MChoice> weak = self<MChoice>();
  _glowTimer->addEventListener(platform::TimerEvent::TIMER, weak.lock(), [weak](platform::Event&) {
    if (auto choice = weak.lock()) choice->reset();
  });
  _glowTimer->start();
  if (_isCorrect) deactivate();
}

void MChoice::reset() {
  cancelGlowTimer();
  setFilters({});
}

void MChoice::cancelGlowTimer() {
  if (!_glowTimer) return;
  _glowTimer->stop();
  _glowTimer.reset();
}

void MChoice::deactivate() {
  // A found choice has to keep receiving taps, or it could not replay its sound.
  if (_retainSound) return;
  ButtonWithContent::deactivate();
}

void MChoice::setSettings(const platform::Value::Record& settings) {
  const platform::Value record = platform::Value::record(settings);
  const platform::Value& correct = record.get("isCorrect");
  // A missing or non-boolean entry leaves the flag as it was.
  if (correct.isBool()) _isCorrect = correct.asBool();
}

void MChoice::refresh() {
  ButtonWithContent::refresh();
  if (!_sound.empty()) AudioManager::stop(_sound);
  setView(false);
  activate();
  reset();
}

void MChoice::destroy() {
  cancelGlowTimer();
  if (!_sound.empty()) AudioManager::stop(_sound);
  _content.reset();
  ButtonWithContent::destroy();
}

}  // namespace tavrin
