/*
 * Declares the title bar mode that needs neither the owner's path nor its data.
 */
#pragma once

#include <memory>

#include "app/display/titlebar/modes/Mode.h"

namespace tavrin {

/** Frame 1, no text. */
class ModeClear : public Mode {
 public:
  explicit ModeClear(const std::shared_ptr<platform::DisplayObject>& owner = nullptr);

  void apply() override;
};

}  // namespace tavrin
