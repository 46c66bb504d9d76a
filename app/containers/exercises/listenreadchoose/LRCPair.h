#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "book/display/components/ControllerWithPH.h"
#include "platform/events/EventDispatcher.h"
#include "platform/text/TextFormat.h"

namespace platform {
class TextField;
class TimelineClip;
}  // namespace platform

namespace tavrin {

class LRCSentence;

/** One gap of a listen-read-choose sentence with its two words: its two drawn clip children, each
 *  showing its word in the text field that is its first child. A tap on the right word slides it
 *  into the gap (y -26, towards the side `align` names) and says it; the other fades out. A tap on
 *  the wrong word plays "wrong.mp3" over whatever plays. No word reacts before the first reset.
 *  A pair whose drawing or configuration is malformed logs a content error and stays inert. */
class LRCPair : public gr::vop::zerva::ControllerWithPH {
 public:
  static constexpr double SLIDE_SECONDS = 0.3;
  static constexpr double GAP_Y = -26;
  static constexpr const char* WRONG_SOUND = "wrong.mp3";

  LRCPair() = default;

  /** "first word,second word,index of the right one (0 or 1),sound name without .mp3"; taken
   *  when the words are there, also when it comes after set-up. */
  void setConfig(std::string text);
  /** "LEFT" or "RIGHT" in any case; any other value (or none) keeps the word centred and slides
   *  it straight up. Read at each placing, so it may come at any time. */
  void setAlign(std::string value);
  /** The sentence told when the right word is placed and when its sound ends. */
  void setSentence(const std::shared_ptr<LRCSentence>& sentence) { _sentence = sentence; }

  /** The right word stands in the gap at once, aligned and inactive; the other is hidden. The
   *  solved state stays as it is. */
  void solveIt();
  /** Both words back where they were drawn, opaque, visible, centred and active; unsolved. */
  void reset();

  /** Stops every sound but the narration and the pair's own slides and fades, then resets. */
  void refresh() override;
  /** Stops every sound but the narration and the pair's own slides and fades, stops listening to
   *  the words, then the base's. */
  void destroy() override;

  /** The right word is placed. */
  bool isSolved = false;

  bool isConfigured() const { return _correct.has_value(); }
  int correct() const { return _correct.value_or(-1); }
  const std::string& word() const { return _word; }
  const std::string& alignment() const { return _alignment; }
  /** +1 for "LEFT", -1 for "RIGHT", 0 otherwise. */
  int sign() const;
  /** The two words, or none when the drawing is not two clips each starting with a text field. */
  std::vector<std::shared_ptr<platform::TimelineClip>> choices() const;
  bool isActive(int index) const;

 protected:
  /** Takes the two words, then applies the configuration and the reset that came before. */
  void initWithComponents() override;

 private:
  struct Choice {
    std::shared_ptr<platform::TimelineClip> clip;
    std::shared_ptr<platform::TextField> text;
    int index = 0;
    double x = 0;
    double y = 0;
    bool active = false;
    platform::ListenerId tapListener = 0;
  };

  bool collectChoices();
  /** The fields of the text, or a content error and false. */
  bool readConfig(const std::string& text);
  void applyConfig();
  void choiceTapped(int index);
  void placeRightChoice(Choice& right);
  void sayWord();
  void setActive(Choice& choice, bool active);
  void setAlignment(Choice& choice, platform::TextAlign align);
  /** The alignment of a placed word. */
  platform::TextAlign alignedFormat() const;
  void stopOwnTweens();
  void forgetChoices();

  std::vector<Choice> _choices;
  std::vector<std::string> _texts;
  std::optional<int> _correct;
  std::string _word;
  std::string _alignment;
  std::weak_ptr<LRCSentence> _sentence;
  bool _wasReset = false;
};

}  // namespace tavrin
