#pragma once

#include "app/display/components/buttons/ButtonWithIcon.h"
#include "platform/base/Geometry.h"

namespace tavrin {

/** The exercises' toggle that shows and clears the solution, with the KEY icon. On reaching the
 *  stage it stands at the stage point (40, 655), 58 x 58, whatever bounds it was placed with. */
class SolutionButton : public ButtonWithIcon {
 public:
  static constexpr platform::Point STAGE_POSITION{40, 655};
  static constexpr double SIZE = 58;

  SolutionButton();

 protected:
  void initWithStage(platform::Event* event = nullptr) override;
};

}  // namespace tavrin
