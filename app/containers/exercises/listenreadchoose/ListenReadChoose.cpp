/*
 * Connects the sentences of the exercise with their texts, the sound button and the recording. The
 * settings are stored and passed on by position, either at set-up or at once when the sentences
 * are already known. Showing and hiding the solution act on the same cached sentence list, which
 * is filled at set-up and emptied by destroy.
 */
#include "app/containers/exercises/listenreadchoose/ListenReadChoose.h"

#include <string>

#include "app/containers/exercises/listenreadchoose/LRCSentence.h"
#include "app/display/components/buttons/SoundButton.h"
#include "app/utils/AnimatingMCManager.h"
#include "book/audio/AudioManager.h"
#include "core/display/components/buttons/ButtonEvent.h"
#include "core/utils/log.h"

namespace tavrin {

using gr::vop::zerva::AudioManager;

void ListenReadChoose::initWithComponents() {
  DruvelaExercise::initWithComponents();
  _sentences = solvablesOfType<LRCSentence>();
  // The number must be set before a sentence sound is played, because the file name is built from
  // it: id 0 gives "sentence1.mp3".
  for (std::size_t i = 0; i < _sentences.size(); ++i) _sentences[i]->setId(static_cast<int>(i));
  configureSentences();
  _soundButton = getFirstChildOfType<SoundButton>();
  if (_soundButton) {
    _soundButton->addEventListener(gr::vop::ButtonEvent::CLICKED, listener(&ListenReadChoose::soundButtonClicked));
  } else {
    gr::vop::log("content error: a listen-read-choose exercise has no sound button");
  }
  for (const auto& sentence : _sentences) sentence->reset();
}

void ListenReadChoose::setConfig(platform::Value::List config) {
  _settings = std::move(config);
  _hasSettings = true;
  if (componentsInitialised()) configureSentences();
}

void ListenReadChoose::configureSentences() {
  // The flag tells "no configuration yet" from an empty list: the first is silent, the second logs
  // an error as soon as there is a sentence.
  if (!_hasSettings) return;
  if (_settings.size() < _sentences.size()) {
    gr::vop::log("content error: config has " + std::to_string(_settings.size()) + " entries for " +
                 std::to_string(_sentences.size()) + " sentences");
  }
  for (std::size_t i = 0; i < _sentences.size() && i < _settings.size(); ++i) {
    if (_settings[i].isText()) {
      _sentences[i]->setConfig(_settings[i].asText());
    } else {
      // A bad entry is skipped but keeps its place, so the entries after it still reach their own
      // sentences.
      gr::vop::log("content error: config entry " + std::to_string(i) + " is no text");
    }
  }
}

void ListenReadChoose::soundButtonClicked() {
  if (!_masterAudio.empty()) playModuleSound(_masterAudio);
  AnimatingMCManager::stopAll();
}

void ListenReadChoose::showExerciseSolution() {
  // Stopping comes before the recording is started below, so it cannot cut that recording off.
  AudioManager::stopAll(true);
  for (const auto& sentence : _sentences) sentence->solveIt();
  if (!_masterAudio.empty()) playModuleSound(_masterAudio);
}

void ListenReadChoose::hideExerciseSolution() {
  AudioManager::stopAll(true);
  // This also discards gaps the user had already solved, as a sentence's reset clears its solved
  // flag and resets its pairs.
  for (const auto& sentence : _sentences) sentence->reset();
}

void ListenReadChoose::destroy() {
  AudioManager::stopAll(true);
  _settings.clear();
  _hasSettings = false;
  _sentences.clear();
  _soundButton.reset();
  DruvelaExercise::destroy();
}

}  // namespace tavrin
