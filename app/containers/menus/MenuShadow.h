#pragma once

#include <memory>

#include "platform/display/filters/DropShadowFilter.h"

namespace tavrin {

/** The drop shadow of the menu buttons: distance 1, angle 1 degree, black at alpha 1, blur 12 by
 *  12, strength 0.2. */
class MenuShadow {
 public:
  MenuShadow() = delete;

  static const std::shared_ptr<const platform::DropShadowFilter>& filter();
};

}  // namespace tavrin
