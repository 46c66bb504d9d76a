#pragma once

#include "platform/doc/Style.h"

namespace platform::doc {

/** What the presentation attributes and the style attribute of one element say: the inherited
 *  style plus the properties that belong to the element alone. */
struct Presentation {
  Style style;
  double opacity = 1;
  bool displayed = true;
  BlendMode blendMode = BlendMode::Normal;

  /** The starting point for a child of an element styled `parent`. */
  static Presentation inheriting(const Style& parent) {
    Presentation result;
    result.style = parent;
    result.style.nonScalingStroke = false;  // vector-effect is not inherited
    return result;
  }
};

}  // namespace platform::doc
