#pragma once

#include <memory>

#include "app/display/components/buttons/Checker.h"
#include "app/display/components/buttons/SolutionButton.h"

namespace tavrin {

/** A solution button with a right/wrong mark (its last Checker child). */
class SolutionButtonWithCheck : public SolutionButton {
 public:
  SolutionButtonWithCheck() = default;

  /** The mark CORRECT when right, else WRONG; then the button DISABLED. */
  void check(bool right);
  /** The mark hidden; then the button UP. */
  void uncheck();

  const std::shared_ptr<Checker>& checker() const { return _checker; }

 protected:
  void initWithStage(platform::Event* event = nullptr) override;

 private:
  std::shared_ptr<Checker> _checker;
};

}  // namespace tavrin
