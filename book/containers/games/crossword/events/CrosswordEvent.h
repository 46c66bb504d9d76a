#pragma once

#include <string>

#include "platform/events/Event.h"

namespace gr::vop::zerva {

/** What a crossword's letters and words tell: only the event's type. */
class CrosswordEvent : public platform::Event {
 public:
  /** A letter's input field changed (typed on the physical keyboard). */
  static constexpr const char* LETTER_UPDATED = "letterUpdated";
  /** A letter's wrong-answer blink and hint have ended. */
  static constexpr const char* LETTER_REPRESENTATION_COMPLETE = "letterRepresentationComplete";
  /** A word's number button was clicked, before the word focuses itself. */
  static constexpr const char* WORD_FOCUSED = "wordFocused";
  /** A word's last free letter has been filled. */
  static constexpr const char* WORD_CHECKABLE = "wordCheckable";
  /** A word was focused, or a letter of it erased. */
  static constexpr const char* WORD_UNCHECKABLE = "wordUncheckable";
  /** A word's test has ended. */
  static constexpr const char* WORD_CHECK_COMPLETE = "wordCheckComplete";

  explicit CrosswordEvent(std::string type) : Event(std::move(type), false) {}
};

}  // namespace gr::vop::zerva
