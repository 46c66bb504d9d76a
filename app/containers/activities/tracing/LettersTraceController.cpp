/*
 * Plays a group's letter clips one after another from a single click and keeps two groups from
 * playing together. A click turns the group's input off, starts the clip at _current and settles
 * the other groups; a script on each clip's last frame calls letterFinished, which starts the next
 * clip or ends the run. Groups find each other through a shared list of weak pointers. finalize()
 * takes the frame scripts off and refresh() puts them back, so a group written out needs a refresh
 * before it can play through again.
 */
#include "app/containers/activities/tracing/LettersTraceController.h"

#include <algorithm>

#include "book/audio/AudioManager.h"
#include "core/utils/log.h"
#include "platform/events/Event.h"

namespace tavrin {

using gr::vop::zerva::AudioManager;

namespace {

std::vector<std::weak_ptr<LettersTraceController>>& groups() {
  static std::vector<std::weak_ptr<LettersTraceController>> list;
  return list;
}

void stopTimelines(platform::Container& container) {
  for (const auto& child : container.children()) {
    // Both tests run for each child: one that is a clip as well as a container is stopped and then
    // searched for nested clips.
    if (auto clip = std::dynamic_pointer_cast<platform::TimelineClip>(child)) clip->stop();
    if (auto nested = std::dynamic_pointer_cast<platform::Container>(child)) stopTimelines(*nested);
  }
}

}  // namespace

// Returns strong pointers in a separate vector, so a caller can loop over it while groups are
// finalized or unregistered.
std::vector<std::shared_ptr<LettersTraceController>> LettersTraceController::controllers() {
  std::vector<std::shared_ptr<LettersTraceController>> alive;
  std::erase_if(groups(), [](const auto& weak) { return weak.expired(); });
  for (const auto& weak : groups()) alive.push_back(weak.lock());
  return alive;
}

void LettersTraceController::registerGroup(const std::shared_ptr<LettersTraceController>& group) {
  for (const auto& listed : controllers()) {
    if (listed == group) return;
  }
  groups().push_back(group);
}

void LettersTraceController::unregister(const LettersTraceController* group) {
  std::erase_if(groups(), [group](const auto& weak) {
    auto listed = weak.lock();
    return !listed || listed.get() == group;
  });
}

void LettersTraceController::traceTakeOver(const LettersTraceController* group) {
  for (const auto& other : controllers()) {
    if (other.get() == group) continue;
    // A click deactivates its group, so one that has already played to its end is inactive though
    // no longer animating, and takes this branch too.
    if (other->isAnimating || !other->isActivated()) {
      other->finalize();
    } else {
      other->refresh();
    }
  }
}

void LettersTraceController::initWithComponents() {
  ControllerWithPH::initWithComponents();
  registerGroup(self<LettersTraceController>());
  _letters.clear();
  for (const auto& child : children()) {
    if (auto letter = std::dynamic_pointer_cast<platform::TimelineClip>(child)) _letters.push_back(letter);
  }
  stopTimelines(*this);
  if (_letters.empty()) {
    gr::vop::log("content error: a letter group without letter clips");
    return;
  }
  attachLetterEnds();
  _current = 0;
  activate();
}

void LettersTraceController::activate() {
  ControllerWithPH::activate();
  addEventListener(platform::MouseEvent::CLICK, listener(&LettersTraceController::mouseClick));
  setHandCursor(true);
}

void LettersTraceController::deactivate() {
  ControllerWithPH::deactivate();
  removeEventListener(platform::MouseEvent::CLICK, listener(&LettersTraceController::mouseClick));
  setHandCursor(false);
}

void LettersTraceController::mouseClick(platform::MouseEvent&) {
  if (_letters.empty()) return;
  deactivate();
  isAnimating = true;
  _letters[static_cast<std::size_t>(_current)]->play();
  traceTakeOver(this);
  // Loaded after the takeover because refreshing a waiting group stops its sounds by name, which
  // would cut this one off if both share it.
  if (!sound.empty()) AudioManager::loadSound(sound);
}

// With three letters _current goes 0, 1, 2; the third end makes it 3, equal to the size, so it
// returns to 0 and the run is complete. Calls outside a run are ignored.
void LettersTraceController::letterFinished() {
  if (!isAnimating || _current >= static_cast<int>(_letters.size())) return;
  _letters[static_cast<std::size_t>(_current)]->stop();
  ++_current;
  if (_current < static_cast<int>(_letters.size())) {
    _letters[static_cast<std::size_t>(_current)]->play();
    return;
  }
  // The state is settled before the event goes out, so a COMPLETE listener that calls refresh()
  // does not have its result overwritten here.
  isAnimating = false;
  _current = 0;
  _isComplete = true;
  if (!_soundOnComplete.empty()) AudioManager::loadSound(_soundOnComplete);
  dispatchEvent(platform::Event(platform::Event::COMPLETE));
}

void LettersTraceController::attachLetterEnds() {
  std::weak_ptr<LettersTraceController> weak = self<LettersTraceController>();
  for (const auto& letter : _letters) {
    // Frame scripts count from 0 and gotoAndStop from 1: for 30 frames the script sits at 29,
    // which is frame 30. The weak pointer avoids a cycle from group to clip to script and back.
    letter->addFrameScript(letter->totalFrames() - 1, [weak] {
      if (auto group = weak.lock()) group->letterFinished();
    });
  }
}

void LettersTraceController::detachLetterEnds() {
  for (const auto& letter : _letters) letter->addFrameScript(letter->totalFrames() - 1, {});
}

void LettersTraceController::finalize() {
  isAnimating = false;
  _isComplete = true;
  _current = 0;
  deactivate();
  // Scripts come off before the jump to the last frame, so landing there does not count as a
  // letter finishing.
  detachLetterEnds();
  for (const auto& letter : _letters) letter->gotoAndStop(letter->totalFrames());
}

void LettersTraceController::stopSounds() {
  if (!sound.empty()) AudioManager::stop(sound);
  if (!_soundOnComplete.empty()) AudioManager::stop(_soundOnComplete);
}

void LettersTraceController::refresh() {
  ControllerWithPH::refresh();
  stopSounds();
  for (const auto& letter : _letters) letter->gotoAndStop(1);
  attachLetterEnds();
  isAnimating = false;
  _isComplete = false;
  _current = 0;
  if (!_letters.empty()) activate();
}

void LettersTraceController::destroy() {
  // Walks _letters, so it has to run before the clear.
  detachLetterEnds();
  _letters.clear();
  unregister(this);
  stopSounds();
  ControllerWithPH::destroy();
}

}  // namespace tavrin
