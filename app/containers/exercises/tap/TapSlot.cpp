/*
 * Holds one answer's clone and decides which answers fit and what sound a fit plays.
 * bindWithAnswer fills the slot, cloneBind follows when the clone has landed, and enable empties
 * the slot and gives the clone back. Except for decoys, solved means only that _answerClone is
 * set, so that field changes before the slot reports. A slot goes by a single non-zero id, or else
 * by a list of ids with sounds at matching positions.
 */
#include "app/containers/exercises/tap/TapSlot.h"

#include <algorithm>

#include "app/containers/exercises/tap/TapAnswer.h"
#include "book/audio/AudioManager.h"
#include "core/utils/VisualUtil.h"
#include "platform/time/TimerEvent.h"
#include "platform/tween/Tweens.h"

namespace tavrin {

using gr::vop::zerva::AudioManager;

namespace {

// 0 stands for no id, so a value that is not a number or not above zero becomes 0.
std::uint32_t idOf(const platform::Value& value) {
  return value.isNumeric() && value.toNumber() > 0 ? static_cast<std::uint32_t>(value.toNumber()) : 0;
}

}  // namespace

void TapSlot::enable() {
  activate();
  if (!_answerClone) return;
  // The flight must end before the clone goes back, or it would keep moving a copy the pool may
  // lend out again.
  platform::Tweens::main().killTweensOf(_answerClone.get());
  if (_answer) {
    _answer->returnClone(_answerClone);
  } else if (auto* parent = _answerClone->parent()) {
    parent->removeChild(_answerClone.get());
  }
  _answer.reset();
  _answerClone.reset();
  // Reported only once the fields are empty, so that isSolved already gives the new state; a slot
  // that was empty has returned above without a report.
  report();
}

void TapSlot::disable() { deactivate(); }

void TapSlot::bindWithAnswer(const std::shared_ptr<TapAnswer>& answer,
                             const std::shared_ptr<platform::TimelineClip>& clone) {
  _answer = answer;
  _answerClone = clone;
  report();
  disable();
}

void TapSlot::cloneBind(const std::shared_ptr<platform::TimelineClip>& clone) {
  if (!clone || clone != _answerClone || _customCloneFrame == 1) return;
  clone->gotoAndStop(_customCloneFrame);
}

void TapSlot::indicateWrong() {
  cancelWrongGlow();
  setFilters({gr::vop::VisualUtil::RED_GF});
  _wrongTimer = std::make_shared<platform::Timer>(WRONG_GLOW_MS, 1);
  std::weak_ptr<TapSlot> weak = self<TapSlot>();
  // The callback holds the slot weakly, so a pending timer does not keep it alive through this
  // capture.
  _wrongTimer->addEventListener(platform::TimerEvent::TIMER, weak.lock(), [weak](platform::Event&) {
    auto slot = weak.lock();
    if (!slot) return;
    slot->_wrongTimer.reset();
    slot->setFilters({});
  });
  _wrongTimer->start();
}

void TapSlot::cancelWrongGlow() {
  if (!_wrongTimer) return;
  _wrongTimer->stop();
  _wrongTimer.reset();
}

bool TapSlot::hasID(std::uint32_t id) const {
  if (_id != 0) return _id == id;
  return std::find(_ids.begin(), _ids.end(), id) != _ids.end();
}

bool TapSlot::isSolved() const { return _isOrphan || _answerClone != nullptr; }

std::string TapSlot::soundFor(std::uint32_t answerID) const {
  if (!_sound.empty()) return _sound;
  if (_id != 0) return {};
  auto found = std::find(_ids.begin(), _ids.end(), answerID);
  // With ids 4 and 7 and sounds a and b, answer 7 is at index 1 and gives b; were only a listed,
  // index 1 would be out of range and the result empty.
  auto index = static_cast<std::size_t>(found - _ids.begin());
  return found != _ids.end() && index < _sounds.size() ? _sounds[index] : std::string();
}

void TapSlot::setSettings(const platform::Value& settings) {
  if (!settings.isRecord()) return;
  _id = idOf(settings.get("id"));
  const platform::Value& sound = settings.get("sound");
  _sound = sound.isText() ? sound.asText() : std::string();
  const platform::Value& orphan = settings.get("isOrphan");
  _isOrphan = orphan.isBool() && orphan.asBool();
  const platform::Value& frame = settings.get("customCloneFrame");
  _customCloneFrame = frame.isNumeric() ? static_cast<int>(frame.toNumber()) : 0;
  if (_customCloneFrame <= 0) _customCloneFrame = 2;
  _ids.clear();
  _sounds.clear();
  if (_id != 0) return;
  const platform::Value& ids = settings.get("ids");
  if (ids.isList()) {
    for (const auto& entry : ids.asList()) _ids.push_back(idOf(entry));
  }
  const platform::Value& sounds = settings.get("sounds");
  if (sounds.isList()) {
    // A non-text entry is stored as an empty string, not skipped, so that later sounds stay at the
    // index of their ids.
    for (const auto& entry : sounds.asList()) _sounds.push_back(entry.isText() ? entry.asText() : std::string());
  }
}

void TapSlot::report() {
  if (auto delegate = _delegate.lock()) delegate->solvableUpdated(*this);
}

void TapSlot::stopSounds() {
  if (!_sound.empty()) AudioManager::stop(_sound);
  for (const auto& sound : _sounds) {
    if (!sound.empty()) AudioManager::stop(sound);
  }
}

void TapSlot::refresh() {
  ButtonWithContent::refresh();
  enable();
  cancelWrongGlow();
  setFilters({});
  stopSounds();
}

void TapSlot::destroy() {
  cancelWrongGlow();
  setFilters({});
  stopSounds();
  _answer.reset();
  _answerClone.reset();
  _delegate.reset();
  ButtonWithContent::destroy();
}

}  // namespace tavrin
