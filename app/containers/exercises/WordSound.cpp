/*
 * Plays a word's sound, then the correct sound from an end callback tied to the owner; "cat" loads
 * "cat.mp3" first.
 */
#include "app/containers/exercises/WordSound.h"

#include "app/containers/exercises/DruvelaExercise.h"
#include "book/audio/AudioManager.h"

namespace tavrin {

void playWordThenCorrect(const std::shared_ptr<const platform::Object>& owner, const std::string& chars) {
  using gr::vop::zerva::AudioManager;
  AudioManager::loadSound(chars + ".mp3", true, true, false, false, gr::vop::zerva::SoundCallback(owner, [] {
                            // Goes straight to AudioManager, so an exercise's isMute is not
                            // consulted.
                            AudioManager::loadSound(DruvelaExercise::CORRECT_SOUND, true, true, true);
                          }));
}

}  // namespace tavrin
