#pragma once

#include <memory>

namespace tavrin {

class IExerciseDelegate;

/** An item of an exercise (a slot, a region, a question, ...) that reports every change of its
 *  solved state to its exercise. */
class ISolvable {
 public:
  virtual ~ISolvable() = default;

  /** Whether the item counts as solved; each kind of item has its own rule. */
  virtual bool isSolved() const = 0;
  /** The exercise the item reports to; held weakly. */
  virtual void setDelegate(const std::shared_ptr<IExerciseDelegate>& delegate) = 0;
};

}  // namespace tavrin
