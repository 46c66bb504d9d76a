#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/interfaces/IExerciseDelegate.h"
#include "app/interfaces/ISolvable.h"
#include "book/display/components/ControllerWithPH.h"
#include "core/display/core/EventListener.h"
#include "platform/reflect/Value.h"

namespace tavrin {

class FITFManager;
class SolutionButtonWithCheck;

/** One sentence of a fill-in: its direct text-field children, in child order, are its blanks; its
 *  last SolutionButtonWithCheck child is its button, which reveals (DOWN) or clears (UP) its
 *  answers. Solved while the button is DOWN. */
class FISentence : public gr::vop::zerva::ControllerWithPH, public virtual ISolvable {
 public:
  FISentence() = default;

  /** correctAnswers (one list of accepted answers per blank, the first one shown by the
   *  solution) and maxChars (one limit per blank, 0 for none). Limits that come once the blanks
   *  are built reach them at once. */
  void setSettings(const platform::Value::Record& settings);
  void setDelegate(const std::shared_ptr<IExerciseDelegate>& delegate) override { _delegate = delegate; }

  /** Every blank shows its first accepted answer, DISABLED; the button DOWN (no event). */
  void solve();
  /** Every blank empty and DEFAULT; the button's mark hidden, UP. */
  void reset();
  /** Whether every blank holds one of its accepted answers, exactly; the button shows the mark
   *  and stands DOWN when right, UP (pressable) when wrong; every blank DISABLED. */
  bool check();
  /** The mark hidden and the button UP; every blank DEFAULT with its text kept. */
  void uncheck();

  /** Destroys the blanks' managers and forgets the buttons and the exercise, then the base's. */
  void destroy() override;

  bool isSolved() const override;
  const std::vector<std::shared_ptr<FITFManager>>& fields() const { return _fields; }
  const std::shared_ptr<SolutionButtonWithCheck>& solutionButton() const { return _solutionButton; }
  const std::vector<std::vector<std::string>>& correctAnswers() const { return _correctAnswers; }

 protected:
  /** Makes a manager for every blank (empty, DEFAULT, with its limit) and listens to the buttons. */
  void initWithComponents() override;

 private:
  void buttonPressed();
  void applyLimits();
  void checkAnswerCount() const;
  bool blankIsRight(std::size_t k) const;

  std::vector<std::shared_ptr<FITFManager>> _fields;
  std::shared_ptr<SolutionButtonWithCheck> _solutionButton;
  std::vector<std::shared_ptr<SolutionButtonWithCheck>> _buttons;
  std::vector<std::vector<std::string>> _correctAnswers;
  std::optional<std::vector<int>> _maxChars;
  bool _hasSettings = false;
  std::weak_ptr<IExerciseDelegate> _delegate;
  gr::vop::EventListener _pressListener;
};

}  // namespace tavrin
