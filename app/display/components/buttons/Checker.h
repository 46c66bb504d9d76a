#pragma once

#include <memory>

#include "app/display/components/buttons/ButtonIcon.h"
#include "core/display/core/CoreMC.h"

namespace tavrin {

/** The right/wrong mark of a button: hidden until set CORRECT (frame 2, CHECK icon) or WRONG
 *  (frame 3, EX icon). */
class Checker : public gr::vop::CoreMC {
 public:
  static constexpr int DEFAULT = 1;
  static constexpr int CORRECT = 2;
  static constexpr int WRONG = 3;

  Checker();

  /** DEFAULT hides the mark and changes nothing else. */
  void setState(int state);

 protected:
  /** Takes its first ButtonIcon child, then setState(DEFAULT). */
  void initWithStage(platform::Event* event = nullptr) override;

 private:
  std::shared_ptr<ButtonIcon> _icon;
};

}  // namespace tavrin
