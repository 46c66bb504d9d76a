#pragma once

namespace tavrin {

class ISolvable;

/** The exercise its items report to. */
class IExerciseDelegate {
 public:
  virtual ~IExerciseDelegate() = default;

  /** Called after every change that may alter the item's solved state; whether the whole
   *  exercise is now complete. */
  virtual bool solvableUpdated(ISolvable& item) = 0;
};

}  // namespace tavrin
