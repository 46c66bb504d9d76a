#pragma once

#include <memory>

#include "app/display/titlebar/modes/Mode.h"

namespace tavrin {

/** Frame 2: the main text is segment 1 of the path without its first and last characters,
 *  its first "Module" replaced by "Unit". */
class ModeModule : public Mode {
 public:
  explicit ModeModule(const std::shared_ptr<platform::DisplayObject>& owner = nullptr);

  void apply() override;
};

}  // namespace tavrin
