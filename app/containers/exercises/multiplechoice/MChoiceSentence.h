#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/containers/exercises/multiplechoice/ChoicesSoundGrouper.h"
#include "app/interfaces/IExerciseDelegate.h"
#include "app/interfaces/ISolvable.h"
#include "book/display/components/ControllerWithPH.h"
#include "platform/reflect/Value.h"

namespace tavrin {

class CompletionMC;
class MChoice;

/** One question of the multiple-choice exercise: its choices are its direct MChoice children in
 *  child order (positions from 1). Solved when its correct choices are found (any one of them with
 *  solveOnEitherCorrectAnswer); it then shows its CompletionMC and locks. */
class MChoiceSentence : public gr::vop::zerva::ControllerWithPH, public virtual ISolvable {
 public:
  MChoiceSentence() = default;

  /** Every choice reacts again. */
  void activate() override;
  /** Every choice stops reacting. */
  void deactivate() override;
  /** The solution: locked, the choices at the correctChoices positions found and the others open,
   *  the completion mark shown. isSolved is left as it is and nothing is reported. */
  void solve();
  /** Every choice open, without glow and reacting; the mark hidden; unsolved. */
  void reset();

  /** correctChoices, correctSounds, soundOnComplete, retainSounds, solveOnEitherCorrectAnswer;
   *  applied to the choices as soon as both are there. */
  void setSettings(const platform::Value::Record& settings);
  void setChoicesWithSound(platform::Value::List groups);
  void setSoundOnComplete(std::string sound) { _soundOnComplete = std::move(sound); }
  void setDelegate(const std::shared_ptr<IExerciseDelegate>& delegate) override { _delegate = delegate; }

  /** Its sound stopped, no tapped choice, unsolved. The choices and the mark reset themselves. */
  void refresh() override;
  void destroy() override;

  bool isSolved() const override { return _isSolved; }
  /** With sound groups, the sound of the tapped choice's group once the group is found; else the
   *  tapped choice's own sound; empty without either. */
  std::string selectedChoiceSound() const;
  bool selectedChoiceIsCorrect() const;
  const std::string& soundOnComplete() const { return _soundOnComplete; }
  const std::vector<std::shared_ptr<MChoice>>& choices() const { return _choices; }
  const std::shared_ptr<CompletionMC>& completionMC() const { return _completionMC; }

 protected:
  /** Collects the choices and the mark, listens to the choices, resolves the sound groups and
   *  applies the settings. */
  void initWithComponents() override;

 private:
  void choiceClicked(const std::shared_ptr<MChoice>& choice);
  void applySettings();
  bool isCorrectPosition(std::size_t position) const;

  std::vector<std::shared_ptr<MChoice>> _choices;
  std::optional<std::vector<int>> _correctChoices;
  std::optional<std::vector<std::string>> _correctSounds;
  bool _retainSounds = false;
  bool _solveOnEitherCorrectAnswer = false;
  std::string _soundOnComplete;
  std::weak_ptr<MChoice> _tappedChoice;
  bool _isSolved = false;
  std::weak_ptr<IExerciseDelegate> _delegate;
  std::shared_ptr<CompletionMC> _completionMC;
  std::optional<ChoicesSoundGrouper> _soundGrouper;
};

}  // namespace tavrin
