#pragma once

#include <memory>

#include "app/display/titlebar/modes/Mode.h"

namespace tavrin {

/** Frame 3: the main text is " "; the secondary text entry n - 1 of props "UNITS_NAMES" (a list
 *  of texts), n being the first run of digits in segment 2 of the path. The secondary text is ""
 *  when segment 2 has no digits, the props hold no such list or the list has no entry n - 1. */
class ModeUnitLesson2 : public Mode {
 public:
  static constexpr const char* UNITS_NAMES = "UNITS_NAMES";

  explicit ModeUnitLesson2(const std::shared_ptr<platform::DisplayObject>& owner = nullptr);

  void apply() override;

  /** Entry n - 1 of the list for the digits, or "" as above. */
  static std::string unitName(const platform::Value& names, const std::string& digits);
};

}  // namespace tavrin
