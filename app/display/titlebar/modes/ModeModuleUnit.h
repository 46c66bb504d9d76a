#pragma once

#include <memory>

#include "app/display/titlebar/modes/Mode.h"

namespace tavrin {

/** Frame 3: the main text is segment 1 without its first and last characters, its first
 *  "Module" replaced by "Unitet"; the secondary text segment 2, its first "Unit" replaced by "Kapitull". */
class ModeModuleUnit : public Mode {
 public:
  explicit ModeModuleUnit(const std::shared_ptr<platform::DisplayObject>& owner = nullptr);

  void apply() override;
};

}  // namespace tavrin
