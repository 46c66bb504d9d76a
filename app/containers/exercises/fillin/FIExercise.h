#pragma once

#include <memory>
#include <vector>

#include "app/containers/exercises/DruvelaExercise.h"
#include "core/display/core/EventListener.h"
#include "platform/reflect/Value.h"

namespace tavrin {

class CheckButton;
class FISentence;

/** The fill-in exercise: its items are its sentences (direct FISentence children, in child order);
 *  entry k of settings.sentencesSettings is the settings of sentence k. Its last CheckButton child
 *  marks every sentence right or wrong (DOWN) and opens them again for correction (UP), with
 *  "correct.mp3" only when every sentence is right, else "wrong.mp3". It plays no completion sound. */
class FIExercise : public DruvelaExercise {
 public:
  FIExercise() = default;

  /** Hands the sentences their entries, now when they are known. */
  void setSettings(const platform::Value::Record& settings);

  /** The check button DISABLED while any sentence is solved, UP when none is; then the base's. */
  bool solvableUpdated(ISolvable& item) override;

  /** The base's, then every sentence empty and the check button UP. */
  void refresh() override;
  /** Forgets the check button and the settings, then the base's. */
  void destroy() override;

  std::vector<std::shared_ptr<FISentence>> sentences() const;
  const std::shared_ptr<CheckButton>& checkButton() const { return _checkButton; }

 protected:
  void initWithComponents() override;
  /** The base's part, then every sentence shows its answers; the check button DISABLED. */
  void showExerciseSolution() override;
  /** The base's part, then every sentence empty; the check button UP. */
  void hideExerciseSolution() override;

 private:
  void checkPressed();
  void applySettings();
  void setCheckState(bool pressable);

  std::shared_ptr<CheckButton> _checkButton;
  gr::vop::EventListener _checkListener;
  platform::Value _settings;
};

}  // namespace tavrin
