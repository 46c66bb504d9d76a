#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/containers/NarrationStartWatch.h"
#include "app/interfaces/IExerciseDelegate.h"
#include "app/interfaces/ISolvable.h"
#include "book/display/components/ControllerWithPH.h"
#include "platform/reflect/Value.h"

namespace tavrin {

class SolutionButton;

/** The base of the exercises a child solves item by item. Its items are its direct ISolvable
 *  children in child order; its solution button is its first direct SolutionButton child, a toggle
 *  whose press shows the solution (DOWN) or clears the exercise (UP), and which the exercise sets
 *  DOWN by itself, without an event, once every item is solved. It plays the feedback sounds
 *  "correct.mp3" and "wrong.mp3" (silenced by isMute) and its completion sound. Abstract. */
class DruvelaExercise : public gr::vop::zerva::ControllerWithPH, public virtual IExerciseDelegate {
 public:
  static constexpr const char* CORRECT_SOUND = "correct.mp3";
  static constexpr const char* WRONG_SOUND = "wrong.mp3";
  static constexpr const char* COMPLETE_SOUND = "complete.mp3";

  /** Activates every item in item order; the solution button goes UP. */
  void activate() override;
  /** Deactivates every item; the solution button goes DISABLED. */
  void deactivate() override;

  /** The solution button follows completeness (DOWN when complete, UP otherwise, no event);
   *  whether every item is solved. Without a solution button it only answers. */
  bool solvableUpdated(ISolvable& item) override;

  void setIsMute(bool value) { _isMute = value; }
  void setIsAudioPlayerDependent(bool value) { _isAudioPlayerDependent = value; }
  void setSoundOnComplete(std::string value) { _soundOnComplete = std::move(value); }
  /** A module sound played each time the solution is shown; none when empty. */
  std::string soundOnSolutionPress;

  /** Stops the feedback and completion sounds; the solution button goes UP. The items reset
   *  themselves in their own refresh. */
  void refresh() override;
  /** Stops waiting for the narration, stops the feedback and completion sounds, forgets the items
   *  and the button, then the base's. */
  void destroy() override;

  bool isMute() const { return _isMute; }
  bool isAudioPlayerDependent() const { return _isAudioPlayerDependent; }
  const std::string& soundOnComplete() const { return _soundOnComplete; }
  const std::shared_ptr<SolutionButton>& solutionButton() const { return _solutionButton; }
  const std::vector<std::shared_ptr<ISolvable>>& solvables() const { return _solvables; }
  /** The items that are a T, in item order. */
  template <class T>
  std::vector<std::shared_ptr<T>> solvablesOfType() const {
    std::vector<std::shared_ptr<T>> found;
    for (const auto& item : _solvables) {
      if (auto typed = std::dynamic_pointer_cast<T>(item)) found.push_back(std::move(typed));
    }
    return found;
  }

 protected:
  DruvelaExercise() = default;

  /** Gathers the items (each gets this exercise as its delegate) and the solution button; with
   *  isAudioPlayerDependent, hides the exercise until the narration first starts. Subclasses call
   *  it first, then find their own parts. */
  void initWithComponents() override;

  /** Stops every sound but the narration, then plays soundOnSolutionPress. */
  virtual void showExerciseSolution();
  /** Stops every sound but the narration. */
  virtual void hideExerciseSolution();
  /** Whether every item is solved (true without items). */
  virtual bool isCompletelySolved();

  /** "correct.mp3" or "wrong.mp3", global, stopping other sounds; nothing when isMute. */
  void playSound(bool correct = true);
  /** The completion sound, global, stopping other sounds; isMute does not silence it. */
  void playCompletionSound();
  /** The shown module's own sound, stopping other sounds; `then` runs when it ends by itself,
   *  never once this exercise is destroyed. */
  void playModuleSound(const std::string& name, std::function<void()> then = {});

  /** Entry k of a per-child settings list to part k, through apply; a part beyond the list's end
   *  (or whose entry is no record) is logged as a content error and left as it is. */
  template <class Part, class Apply>
  static void applyEntries(const platform::Value::List& list, const char* listName,
                           const std::vector<std::shared_ptr<Part>>& parts, Apply apply) {
    for (std::size_t k = 0; k < parts.size(); ++k) {
      if (k < list.size() && list[k].isRecord()) {
        apply(*parts[k], list[k]);
      } else {
        reportMissingEntry(listName, k);
      }
    }
  }
  static void reportMissingEntry(const char* list, std::size_t index);

 private:
  void solutionPressed();
  void stopOwnSounds();

  std::vector<std::shared_ptr<ISolvable>> _solvables;
  std::shared_ptr<SolutionButton> _solutionButton;
  bool _isMute = false;
  bool _isAudioPlayerDependent = false;
  bool _isDestroyed = false;
  std::string _soundOnComplete;
  NarrationStartWatch _narration;
};

}  // namespace tavrin
