#pragma once

#include "platform/base/Geometry.h"

namespace platform {

/** How the design surface sits in a window: one uniform scale, centred on whole pixels, with
 *  black bars along the sides that the design does not fill. */
struct Letterbox {
  double scale = 0;
  /** The design area in pixels; its origin is where stage (0, 0) lands. */
  Rectangle area;

  /** The largest uniform fit of the stage into the pixels; an empty fit for sizes that are not
   *  positive. */
  static Letterbox fit(int pixelWidth, int pixelHeight, double stageWidth, double stageHeight);

  bool isEmpty() const { return scale <= 0 || area.isEmpty(); }
  /** The transform from stage coordinates to pixels. */
  Matrix toPixels() const { return {scale, 0, 0, scale, area.x, area.y}; }
  /** The stage point under a pixel position (for pointer input); the origin for an empty fit. */
  Point toStage(Point pixel) const;

  friend bool operator==(const Letterbox&, const Letterbox&) = default;
};

}  // namespace platform
