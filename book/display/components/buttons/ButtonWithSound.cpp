/*
 * Adds a timed glow and a sound to each click before the base reports it. The ids of the glow
 * timers are kept in a list, which a later click prunes and which refresh and destroy cancel and
 * empty. Deactivating stops the sound but leaves a running glow to its timer.
 */
#include "book/display/components/buttons/ButtonWithSound.h"

#include <algorithm>

#include "book/audio/AudioManager.h"
#include "platform/time/CallLater.h"

namespace gr::vop::zerva {

void ButtonWithSound::setHighlightOnClick(std::uint32_t color) {
  _highlight = std::make_shared<const platform::GlowFilter>(platform::GlowFilter::Settings{
      .color = color, .alpha = 1, .blurX = 6, .blurY = 6, .strength = 2, .quality = 1, .inner = false,
      .knockout = false});
}

void ButtonWithSound::mouseClick(platform::MouseEvent& event) {
  if (_highlight) {
    setFilters({_highlight});
    // Drops the ids of timers that are no longer waiting, so the list does not grow with every
    // click.
    std::erase_if(_glowTimers, [](platform::CallId id) { return !platform::Loop::main().isScheduled(id); });
    // A weak reference, so a waiting timer does not keep the button alive.
    std::weak_ptr<ButtonWithSound> weak = self<ButtonWithSound>();
    _timeoutID = platform::callLater(
        GLOW_MS,
        [weak] {
          if (auto alive = weak.lock()) alive->setFilters({});
        },
        weak);
    _glowTimers.push_back(_timeoutID);
  }
  if (!_sound.empty()) AudioManager::loadSound(_sound);
  ButtonWithContent::mouseClick(event);
}

void ButtonWithSound::deactivate() {
  ButtonWithContent::deactivate();
  if (!_sound.empty()) AudioManager::stop(_sound);
}

void ButtonWithSound::refresh() {
  ButtonWithContent::refresh();
  cancelGlowTimers();
  // With the timers cancelled nothing else would take the glow away, so it is removed here.
  setFilters({});
  if (!_sound.empty()) AudioManager::stop(_sound);
}

void ButtonWithSound::destroy() {
  if (!_sound.empty()) AudioManager::stop(_sound);
  cancelGlowTimers();
  _highlight.reset();
  setFilters({});
  ButtonWithContent::destroy();
}

bool ButtonWithSound::hasPendingGlowTimers() const {
  // Asks the loop about each id, because finished timers stay in the list until the next glowing
  // click.
  return std::any_of(_glowTimers.begin(), _glowTimers.end(),
                     [](platform::CallId id) { return platform::Loop::main().isScheduled(id); });
}

void ButtonWithSound::cancelGlowTimers() {
  for (platform::CallId id : _glowTimers) platform::cancel(id);
  _glowTimers.clear();
  _timeoutID = {};
}

}  // namespace gr::vop::zerva
