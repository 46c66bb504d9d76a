#pragma once

#include <memory>

#include "app/display/titlebar/modes/Mode.h"

namespace tavrin {

/** Frame 3: the main text is segment 1 without its first "{" and its first "}"; the secondary
 *  text the first run of digits in segment 2. */
class ModeUnitLesson : public Mode {
 public:
  explicit ModeUnitLesson(const std::shared_ptr<platform::DisplayObject>& owner = nullptr);

  void apply() override;
};

}  // namespace tavrin
