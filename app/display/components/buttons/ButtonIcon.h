#pragma once

#include "core/display/core/CoreMC.h"
#include "core/enum/Enum.h"

namespace tavrin {

/** An icon clip with one frame per icon kind (the frame of the kind's value); it stands still,
 *  on frame 1 until given a kind. */
class ButtonIcon : public gr::vop::CoreMC {
 public:
  ButtonIcon();

  /** Shows the frame whose number is the kind's value. */
  void setType(const gr::vop::Enum& type);

 protected:
  /** The base's; the icon stays on the frame it shows. */
  void initWithStage(platform::Event* event = nullptr) override;
};

}  // namespace tavrin
