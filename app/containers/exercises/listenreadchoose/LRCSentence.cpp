/*
 * Spreads one "|"-joined text over the pairs and derives the sentence's solved state from theirs.
 * The text and the reset request are both stored, because either may arrive before the pairs have
 * been collected. checkEndOfSentence relies on the flag that checkForCompleteness computed last,
 * so the latter has to run first.
 */
#include "app/containers/exercises/listenreadchoose/LRCSentence.h"

#include <algorithm>
#include <string>

#include "app/containers/exercises/listenreadchoose/LRCPair.h"
#include "core/utils/SplitText.h"
#include "book/audio/AudioManager.h"
#include "core/utils/log.h"

namespace tavrin {

using gr::vop::zerva::AudioManager;

void LRCSentence::initWithComponents() {
  ControllerWithPH::initWithComponents();
  _pairs.clear();
  collectChildrenToVector(_pairs);
  // The pair keeps a weak pointer to the sentence, so parent and child do not own each other.
  for (const auto& pair : _pairs) pair->setSentence(self<LRCSentence>());
  configurePairs();
  if (_wasReset) reset();
}

void LRCSentence::setConfig(std::string text) {
  _config = std::move(text);
  if (componentsInitialised()) configurePairs();
}

void LRCSentence::configurePairs() {
  if (!_config) return;
  const std::vector<std::string> pairSettings = gr::vop::splitText(*_config, '|');
  if (pairSettings.size() < _pairs.size()) {
    gr::vop::log("content error: listen-read-choose sentence " + std::to_string(_id + 1) + " has " +
                 std::to_string(pairSettings.size()) + " pair settings for " + std::to_string(_pairs.size()) + " pairs");
  }
  // The loop stops at the shorter list: with three pairs and two settings the third pair gets no
  // call, and surplus settings are dropped without a log.
  for (std::size_t k = 0; k < _pairs.size() && k < pairSettings.size(); ++k) _pairs[k]->setConfig(pairSettings[k]);
}

void LRCSentence::reset() {
  _wasReset = true;
  _isSolved = false;
  for (const auto& pair : _pairs) pair->reset();
}

void LRCSentence::solveIt() {
  // _isSolved stays untouched and the delegate is not told, so showing the solution does not count
  // as solving.
  for (const auto& pair : _pairs) pair->solveIt();
}

void LRCSentence::checkForCompleteness() {
  // A sentence without pairs counts as solved here, since all_of is true for an empty range.
  _isSolved = std::all_of(_pairs.begin(), _pairs.end(), [](const auto& pair) { return pair->isSolved; });
  if (auto delegate = _delegate.lock()) delegate->solvableUpdated(*this);
}

void LRCSentence::checkEndOfSentence() {
  if (!_isSolved || isDestroyed()) return;
  AudioManager::loadSound("sentence" + std::to_string(_id + 1) + ".mp3");
}

void LRCSentence::refresh() {
  ControllerWithPH::refresh();
  AudioManager::stopAll(true);
  _isSolved = false;
}

void LRCSentence::destroy() {
  AudioManager::stopAll(true);
  _delegate.reset();
  _pairs.clear();
  _config.reset();
  ControllerWithPH::destroy();
}

}  // namespace tavrin
