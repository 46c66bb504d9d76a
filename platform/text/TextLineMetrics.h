#pragma once

namespace platform {

/** One laid-out line, in the field's space. height = ascent + descent + leading. */
struct TextLineMetrics {
  double x = 0;  ///< where the line's text starts (the 2-pixel gutter, margins and alignment included)
  double y = 0;  ///< the top of the line
  double width = 0;
  double height = 0;
  double ascent = 0;
  double descent = 0;
  double leading = 0;
  friend bool operator==(const TextLineMetrics&, const TextLineMetrics&) = default;
};

}  // namespace platform
