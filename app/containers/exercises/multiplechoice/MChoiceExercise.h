#pragma once

#include <memory>
#include <vector>

#include "app/containers/exercises/DruvelaExercise.h"
#include "platform/reflect/Value.h"

namespace tavrin {

class MChoiceSentence;

/** The multiple-choice exercise: its items are its questions (direct MChoiceSentence children, in
 *  child order); entry k of settings configures question k. Sounds follow a fixed order: the
 *  choice's own sound, then the question's, then "correct.mp3"; the tap that completes the
 *  exercise plays the completion sound alone. */
class MChoiceExercise : public DruvelaExercise {
 public:
  MChoiceExercise();

  /** The base's answer, with the feedback sounds of the tap that led to it. */
  bool solvableUpdated(ISolvable& item) override;

  /** Each entry goes to the question at its position, now when the questions are known. */
  void setSettings(platform::Value::List settings);

  /** Forgets the settings, then the base's. */
  void destroy() override;

  std::vector<std::shared_ptr<MChoiceSentence>> sentences() const;

 protected:
  void initWithComponents() override;
  /** Every question shows its solution, then the base's part. */
  void showExerciseSolution() override;
  /** Every question starts over, then the base's part. */
  void hideExerciseSolution() override;

 private:
  void applySettings();
  /** `first`, then `second` when it ends, then "correct.mp3"; empty names are skipped. */
  void playChain(const std::string& first, const std::string& second);

  platform::Value::List _settings;
};

}  // namespace tavrin
