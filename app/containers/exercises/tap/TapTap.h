#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/containers/exercises/DruvelaExercise.h"
#include "app/containers/exercises/tap/SlotsSoundGrouper.h"
#include "platform/reflect/Value.h"
#include "platform/tween/Tween.h"

namespace tavrin {

class TapAnswer;
class TapSlot;

/** The tap-into-slots exercise: the child taps an answer, then the slot it belongs in; a slot that
 *  accepts it receives a clone of the answer's content, which flies there in 0.4 s. Complete when
 *  every slot is solved. Its items are its slots; entry k of answersSettings (slotsSettings)
 *  configures its k-th answer (slot) in child order. */
class TapTap : public DruvelaExercise {
 public:
  static constexpr double FLIGHT_SECONDS = 0.4;

  TapTap();

  /** The base's, then disables every decoy and every multi-use answer once complete. */
  bool solvableUpdated(ISolvable& item) override;

  /** Each entry configures the answer at its position, now when the answers are known. */
  void setAnswersSettings(platform::Value::List settings);
  void setSlotsSettings(platform::Value::List settings);
  void setSlotsWithSound(platform::Value::List groups);
  void setHighlightWrong(bool value) { _highlightWrong = value; }

  /** The base's; no answer selected; the last group sound stopped. */
  void refresh() override;
  /** Stops its clones' flights where they are, forgets its parts, then the base's. */
  void destroy() override;

  const std::vector<std::shared_ptr<TapAnswer>>& answers() const { return _answers; }
  std::vector<std::shared_ptr<TapSlot>> slots() const;
  const std::shared_ptr<TapAnswer>& activeAnswer() const { return _activeAnswer; }
  bool highlightWrong() const { return _highlightWrong; }
  /** Clones still flying. */
  std::size_t flightsUnderWay() const;

 protected:
  void initWithComponents() override;
  /** Decoys disabled, then every open slot filled, in slot order, with the first enabled answer
   *  it accepts, without feedback sounds. */
  void showExerciseSolution() override;
  /** Every slot emptied and every answer enabled; no answer selected. */
  void hideExerciseSolution() override;

  /** Whether the slot takes the answer's id. */
  virtual bool slotMatchesWithAnswer(const TapSlot& slot, const TapAnswer& answer) const;

 private:
  void answerClicked(const std::shared_ptr<TapAnswer>& answer);
  void slotClicked(const std::shared_ptr<TapSlot>& slot);
  /** The clone taken, placed at the answer, bound and sent flying; whether the exercise is now
   *  complete. */
  bool matchAnswerWithSlot(const std::shared_ptr<TapSlot>& slot, const std::shared_ptr<TapAnswer>& answer);
  void playMatchSound(const TapSlot& slot, std::uint32_t answerID, bool complete);
  void disableOrphans();
  void applyAnswersSettings();
  void applySlotsSettings();
  void stopFlights();
  void stopGroupSound();

  std::vector<std::shared_ptr<TapAnswer>> _answers;
  std::shared_ptr<TapAnswer> _activeAnswer;
  platform::Value::List _answersSettings;
  platform::Value::List _slotsSettings;
  std::optional<SlotsSoundGrouper> _slotsSoundGrouper;
  bool _highlightWrong = false;
  std::vector<platform::TweenPtr> _flights;
};

}  // namespace tavrin
