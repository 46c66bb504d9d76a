/*
 * Offers two words, of which one is right, and moves the right one into the gap when it is tapped.
 * The configuration, the child clips and the first reset can come in different orders, so
 * _wasReset remembers a reset that came too early and it is repeated once the rest is there. A
 * right tap marks the pair solved, informs the sentence, slides the word into place and then plays
 * its sound, whose end is reported to the sentence too. Solving and resetting set the final
 * positions directly, after stopping the pair's tweens.
 */
#include "app/containers/exercises/listenreadchoose/LRCPair.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "app/containers/exercises/listenreadchoose/LRCSentence.h"
#include "core/utils/SplitText.h"
#include "book/audio/AudioManager.h"
#include "core/display/core/CoreMC.h"
#include "core/utils/log.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TimelineClip.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tweens.h"

namespace tavrin {

using gr::vop::zerva::AudioManager;
using platform::TextAlign;

namespace {

// The fields are the two words, the index of the right one and the sound's name:
// "ship,sheep,1,sheep" makes the second word right and plays "sheep.mp3".
constexpr std::size_t FIELDS = 4;

/** The whole text as a number, blanks around it allowed. */
std::optional<int> wholeNumber(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end test rejects trailing text: " 1 " gives 1, but "1x" stops before the x and gives
  // nothing. A number too large for an int fails through the error code.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

void LRCPair::initWithComponents() {
  ControllerWithPH::initWithComponents();
  if (!collectChoices()) return;
  applyConfig();
  // A reset that came before the words were collected had nothing to act on, so it is repeated
  // now.
  if (_wasReset) reset();
}

bool LRCPair::collectChoices() {
  // Collected apart from _choices and moved there only when everything fits, so _choices never
  // holds a partly checked pair.
  std::vector<Choice> found;
  for (const auto& child : children()) {
    auto clip = std::dynamic_pointer_cast<platform::TimelineClip>(child);
    // Clips that are CoreMC objects are other components of the pair, not words.
    if (!clip || std::dynamic_pointer_cast<gr::vop::CoreMC>(clip)) continue;
    Choice choice;
    choice.clip = clip;
    choice.text = clip->numChildren() > 0 ? std::dynamic_pointer_cast<platform::TextField>(clip->getChildAt(0)) : nullptr;
    found.push_back(std::move(choice));
  }
  if (found.size() != 2) {
    gr::vop::log("content error: a listen-read-choose pair has " + std::to_string(found.size()) + " words, not 2");
    return false;
  }
  for (const auto& choice : found) {
    if (!choice.text) {
      gr::vop::log("content error: a word of a listen-read-choose pair has no text field as its first child");
      return false;
    }
  }
  // The tap listener holds the pair weakly: a strong reference would let the pair's own clip keep
  // it alive.
  std::weak_ptr<LRCPair> weak = self<LRCPair>();
  for (int index = 0; index < 2; ++index) {
    Choice& choice = found[static_cast<std::size_t>(index)];
    choice.index = index;
    // The drawn position is remembered because sliding changes it; reset() and solveIt() return to
    // it.
    choice.x = choice.clip->x();
    choice.y = choice.clip->y();
    // Taps then go to the clip itself rather than to the text field inside it.
    choice.clip->setMouseChildren(false);
    choice.tapListener = choice.clip->addEventListener(
        platform::MouseEvent::CLICK,
        [weak, index](platform::Event&) {
          if (auto pair = weak.lock()) pair->choiceTapped(index);
        },
        platform::ListenerOptions{false, 0, weak});
  }
  _choices = std::move(found);
  return true;
}

void LRCPair::setConfig(std::string text) {
  // The old configuration goes first, so a text that can't be read leaves none behind instead of
  // the previous one.
  _texts.clear();
  _correct.reset();
  _word.clear();
  if (readConfig(text)) {
    if (!componentsInitialised()) return;
    applyConfig();
    // Arriving after the exercise's first reset, it makes the words react as that reset would have.
    if (_wasReset && !isSolved) reset();
  } else {
    // Without a right answer a tap can't be judged, so both words stop reacting.
    for (auto& choice : _choices) setActive(choice, false);
  }
}

bool LRCPair::readConfig(const std::string& text) {
  const std::vector<std::string> fields = gr::vop::splitText(text, ',');
  // Fields beyond the fourth are ignored.
  if (fields.size() < FIELDS) {
    gr::vop::log("content error: the listen-read-choose pair \"" + text + "\" has " + std::to_string(fields.size()) +
                 " fields, not " + std::to_string(FIELDS));
    return false;
  }
  const std::optional<int> correct = wholeNumber(fields[2]);
  if (!correct || *correct < 0 || *correct > 1) {
    gr::vop::log("content error: the right word of the listen-read-choose pair \"" + text + "\" is not 0 or 1");
    return false;
  }
  // Nothing is stored until every test has passed, so the three members are filled together or not
  // at all.
  _texts = {fields[0], fields[1]};
  _correct = correct;
  _word = fields[3];
  return true;
}

void LRCPair::applyConfig() {
  if (!isConfigured()) return;
  for (auto& choice : _choices) {
    choice.text->setText(_texts[static_cast<std::size_t>(choice.index)]);
    setAlignment(choice, TextAlign::Center);
  }
}

void LRCPair::setAlign(std::string value) {
  // Upper case makes "left" and "LEFT" equal for sign() and alignedFormat(); any other value ends
  // up centred.
  std::transform(value.begin(), value.end(), value.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  _alignment = std::move(value);
}

// The direction in which a centred word lies from its aligned place: to the right of it for LEFT,
// to the left for RIGHT, and 0 when nothing has to shift.
int LRCPair::sign() const {
  if (_alignment == "LEFT") return 1;
  if (_alignment == "RIGHT") return -1;
  return 0;
}

TextAlign LRCPair::alignedFormat() const {
  if (_alignment == "LEFT") return TextAlign::Left;
  if (_alignment == "RIGHT") return TextAlign::Right;
  return TextAlign::Center;
}

void LRCPair::setAlignment(Choice& choice, TextAlign align) {
  platform::TextFormat format;
  format.align = align;
  // Merging changes the alignment and keeps the rest of the default format; the text already in
  // the field needs its own call below.
  choice.text->setDefaultTextFormat(choice.text->defaultTextFormat().merged(format));
  if (choice.text->length() > 0) choice.text->setTextFormat(format);
}

void LRCPair::setActive(Choice& choice, bool active) {
  choice.active = active;
  choice.clip->setHandCursor(active);
}

void LRCPair::choiceTapped(int index) {
  if (!isConfigured() || static_cast<std::size_t>(index) >= _choices.size()) return;
  Choice& tapped = _choices[static_cast<std::size_t>(index)];
  if (!tapped.active) return;
  // A wrong tap changes no state, so both words stay active and the user can try again.
  if (index != *_correct) {
    AudioManager::loadSound(WRONG_SOUND, false, true, true);
    return;
  }
  setActive(tapped, false);
  // Set before the sentence is called, so that this pair already counts as solved when it looks
  // for completeness.
  isSolved = true;
  if (auto sentence = _sentence.lock()) sentence->checkForCompleteness();
  placeRightChoice(tapped);
}

void LRCPair::placeRightChoice(Choice& right) {
  // The x before the shift is the slide's target, so it must be read before setX below.
  const double x0 = right.clip->x();
  setAlignment(right, alignedFormat());
  // The word starts from where it stood while centred, then slides to its side of the gap.
  right.clip->setX(x0 + sign() * ((right.text->width() - right.text->textWidth()) / 2 - 2));
  std::weak_ptr<LRCPair> weak = self<LRCPair>();
  platform::TweenOptions slide;
  slide.ease = platform::ease::quadOut;
  // The sound waits for the end of the slide; the weak pointer lets the pair go away in the
  // meantime.
  slide.onComplete = [weak] {
    if (auto pair = weak.lock()) pair->sayWord();
  };
  platform::Tweens::main().to(right.clip, SLIDE_SECONDS, {.x = x0, .y = GAP_Y}, std::move(slide));

  // With indices 0 and 1 only, 1 - index is the other word. It is made inactive at once, so it
  // can't be tapped while it fades.
  Choice& other = _choices[static_cast<std::size_t>(1 - right.index)];
  setActive(other, false);
  platform::TweenOptions fade;
  fade.ease = platform::ease::quadOut;
  platform::Tweens::main().to(other.clip, SLIDE_SECONDS, {.alpha = 0.0}, std::move(fade));
}

void LRCPair::sayWord() {
  if (isDestroyed()) return;
  // Only the sentence is needed when the sound ends, and it is held weakly so that a playing sound
  // doesn't prolong its life.
  std::weak_ptr<LRCSentence> sentence = _sentence;
  AudioManager::loadSound(_word + ".mp3", true, true, false, false,
                          gr::vop::zerva::SoundCallback(shared_from_this(), [sentence] {
                            if (auto owner = sentence.lock()) owner->checkEndOfSentence();
                          }));
}

void LRCPair::solveIt() {
  if (!isConfigured() || _choices.empty()) return;
  // A slide or fade still running would overwrite the positions and alpha set below.
  stopOwnTweens();
  for (auto& choice : _choices) {
    setActive(choice, false);
    if (choice.index == *_correct) {
      setAlignment(choice, alignedFormat());
      choice.clip->setX(choice.x);
      choice.clip->setY(GAP_Y);
      // This word may have been fading or hidden before, so both alpha and visibility are
      // restored.
      choice.clip->setAlpha(1);
      choice.clip->setVisible(true);
    } else {
      choice.clip->setVisible(false);
    }
  }
}

void LRCPair::reset() {
  // Noted before the configuration test, so that a reset without a configuration is made up for by
  // setConfig or initWithComponents.
  _wasReset = true;
  isSolved = false;
  stopOwnTweens();
  if (!isConfigured()) return;
  for (auto& choice : _choices) {
    setActive(choice, true);
    // The drawn x too: a slide cut short leaves the word shifted sideways.
    choice.clip->setX(choice.x);
    choice.clip->setY(choice.y);
    // Both are needed: a right tap fades the other word through alpha, while solveIt() hides it
    // through visibility.
    choice.clip->setAlpha(1);
    choice.clip->setVisible(true);
    setAlignment(choice, TextAlign::Center);
  }
}

std::vector<std::shared_ptr<platform::TimelineClip>> LRCPair::choices() const {
  std::vector<std::shared_ptr<platform::TimelineClip>> clips;
  for (const auto& choice : _choices) clips.push_back(choice.clip);
  return clips;
}

bool LRCPair::isActive(int index) const {
  // An index out of range, or a pair whose words were never collected, gives false.
  return index >= 0 && static_cast<std::size_t>(index) < _choices.size() && _choices[static_cast<std::size_t>(index)].active;
}

void LRCPair::stopOwnTweens() {
  for (const auto& choice : _choices) platform::Tweens::main().killTweensOf(choice.clip);
}

void LRCPair::refresh() {
  ControllerWithPH::refresh();
  AudioManager::stopAll(true);
  reset();
}

void LRCPair::forgetChoices() {
  // Each listener is removed with the handle kept from its registration, so this has to happen
  // before _choices is cleared.
  for (const auto& choice : _choices) choice.clip->removeEventListener(platform::MouseEvent::CLICK, choice.tapListener);
  _choices.clear();
}

void LRCPair::destroy() {
  AudioManager::stopAll(true);
  // Tweens are found through _choices, so they are stopped before forgetChoices() empties it.
  stopOwnTweens();
  forgetChoices();
  _sentence.reset();
  ControllerWithPH::destroy();
}

}  // namespace tavrin
