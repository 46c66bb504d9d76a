/*
 * Keeps one process-wide list of sounds and finds them by an id worked out at the time of the
 * call. A started sound is registered first and then watched for its complete event, which leads
 * to soundCompleted: narration goes to the player, other one-shot sounds are destroyed and
 * removed, and the rest stay for another play. stopAll takes the watch off before it stops a sound
 * itself, so that stop removes nothing, and play puts the watch back. The list has no lock.
 */
#include "book/audio/AudioManager.h"

#include <algorithm>
#include <utility>

#include "platform/events/Event.h"
#include "platform/sound/Mixer.h"

namespace gr::vop::zerva {
namespace {

struct Entry {
  std::shared_ptr<SoundObject> sound;
  /** The registration that watches for its complete event; 0 while not watched. */
  platform::ListenerId watch = 0;
};

struct Registry {
  std::weak_ptr<IAudioPlayer> player;
  std::vector<Entry> entries;
};

Registry& registry() {
  static Registry state;
  return state;
}

// Matches the object itself, not its id. The result points into the vector, so it holds only until
// an entry is added or erased.
Entry* entryOf(const SoundObject& sound) {
  auto& entries = registry().entries;
  auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.sound.get() == &sound; });
  return it == entries.end() ? nullptr : &*it;
}

std::shared_ptr<SoundObject> findByID(const std::string& id) {
  for (const auto& entry : registry().entries) {
    if (entry.sound->ID() == id) return entry.sound;
  }
  return nullptr;
}

}  // namespace

void AudioManager::setAudioPlayer(const std::shared_ptr<IAudioPlayer>& player) { registry().player = player; }

std::shared_ptr<IAudioPlayer> AudioManager::audioPlayer() { return registry().player.lock(); }

void AudioManager::loadSound(const std::string& name, bool supressSounds, bool autoPlay, bool isGlobal,
                             bool belongsToPlayer, SoundCallback callbackOnComplete, bool isBackground) {
  if (autoPlay && supressSounds) stopAll();
  if (!findSound(name, isGlobal)) {
    auto sound = std::make_shared<SoundObject>(name, supressSounds, autoPlay, isGlobal, belongsToPlayer,
                                               std::move(callbackOnComplete), isBackground);
    // Must come before watch, which looks for the sound's entry and does nothing without one.
    registry().entries.push_back({sound});
    if (autoPlay) watch(sound);
  } else if (autoPlay) {
    play(name, 1, isGlobal, std::move(callbackOnComplete));
  }
}

void AudioManager::play(const std::string& name, double volume, bool isGlobal, SoundCallback callbackOnComplete) {
  const auto sound = findSound(name, isGlobal);
  if (!sound) return;
  // Narration passes true here and so leaves narration alone. Any other sound, unless it is
  // background, is itself stopped by this call, which clears its pause position: paused at 3000
  // ms, it then plays from 0.
  if (sound->supressSounds()) stopAll(sound->belongsToPlayer());
  sound->play(-1, std::move(callbackOnComplete));
  sound->setVolume(volume);
  // An earlier end or the stopAll above may have taken the watch off; if it is still on, this does
  // nothing.
  watch(sound);
}

void AudioManager::pause(const std::string& name) {
  if (const auto sound = getSound(name)) sound->pause();
}

void AudioManager::stop(const std::string& name, bool isGlobal) {
  if (const auto sound = findSound(name, isGlobal)) sound->stop();
}

void AudioManager::stopAll(bool ignorePlayer, bool ignoreBackgroundMusic) {
  // Over a copy: the player and the sounds may change the registry meanwhile.
  std::vector<std::shared_ptr<SoundObject>> sounds;
  for (const auto& entry : registry().entries) sounds.push_back(entry.sound);
  for (const auto& sound : sounds) {
    if (sound->belongsToPlayer()) {
      if (ignorePlayer) continue;
      if (const auto player = audioPlayer()) {
        player->stopAudio();
        continue;
      }
    } else if (sound->isBackground() && ignoreBackgroundMusic) {
      continue;
    }
    // A one-shot sound sends complete from stop. With the watch still on, soundCompleted would
    // destroy the sound and drop its entry.
    unwatch(*sound);
    sound->stop();
  }
  // Runs only for stopAll(false, false), since silencing the whole mixer would also cut the sounds
  // that either flag spares.
  if (!ignorePlayer && !ignoreBackgroundMusic) platform::Mixer::main().stopAll();
}

void AudioManager::clear() {
  auto& entries = registry().entries;
  if (entries.empty()) return;
  stopAll();
  while (!entries.empty()) {
    // This copy keeps the sound alive past the erase, so destroy can still run on it; unwatch has
    // to come before the erase because it needs the entry.
    const auto sound = entries.front().sound;
    unwatch(*sound);
    entries.erase(entries.begin());
    sound->destroy();
  }
}

double AudioManager::getPositionOfSound(const std::string& name) {
  const auto sound = getSound(name);
  return sound ? sound->position() : 0;
}

void AudioManager::setPositionOfSound(const std::string& name, double value) {
  if (const auto sound = getSound(name)) sound->setPosition(value);
}

double AudioManager::getDurationOfSound(const std::string& name) {
  const auto sound = getSound(name);
  return sound ? sound->duration() : 0;
}

void AudioManager::setVolumeOfSound(const std::string& name, double value) {
  if (const auto sound = getSound(name)) sound->setVolume(value);
}

std::shared_ptr<SoundObject> AudioManager::getSound(const std::string& name) { return findSound(name, false); }

// With "currentSWFPath" set to "m1", the name "a" is looked up as "m1_a", or as plain "a" when
// global.
std::shared_ptr<SoundObject> AudioManager::findSound(const std::string& name, bool isGlobal) {
  return findByID(SoundObject::idOf(name, isGlobal));
}

std::vector<std::string> AudioManager::registeredIDs() {
  std::vector<std::string> ids;
  for (const auto& entry : registry().entries) ids.push_back(entry.sound->ID());
  return ids;
}

void AudioManager::watch(const std::shared_ptr<SoundObject>& sound) {
  Entry* entry = entryOf(*sound);
  if (!entry || entry->watch != 0) return;
  // The sound holds this listener, so a shared pointer captured in it would keep the sound alive
  // for good.
  std::weak_ptr<SoundObject> weak = sound;
  // Owned by the sound's own registration: it lives and dies with the sound.
  entry->watch = sound->addEventListener(platform::Event::COMPLETE, [weak](platform::Event&) {
    if (const auto completed = weak.lock()) soundCompleted(completed);
  });
}

void AudioManager::unwatch(SoundObject& sound) {
  Entry* entry = entryOf(sound);
  if (!entry || entry->watch == 0) return;
  sound.removeEventListener(platform::Event::COMPLETE, entry->watch);
  entry->watch = 0;
}

void AudioManager::soundCompleted(const std::shared_ptr<SoundObject>& sound) {
  // Played again from its own end callback: it stays registered and watched, and so stoppable,
  // until that play ends.
  if (sound->state() == SoundObject::IS_PLAYING || sound->isWaitingToPlay()) return;
  unwatch(*sound);
  // Tested before autoPlay, so narration stays registered at its end even when it is one-shot.
  if (sound->belongsToPlayer()) {
    if (const auto player = audioPlayer()) player->stopAudio();
  } else if (sound->autoPlay()) {
    // The caller's shared pointer keeps the sound valid while its entry is erased.
    sound->destroy();
    remove(*sound);
  }
}

void AudioManager::remove(const SoundObject& sound) {
  auto& entries = registry().entries;
  std::erase_if(entries, [&](const Entry& e) { return e.sound.get() == &sound; });
}

}  // namespace gr::vop::zerva
