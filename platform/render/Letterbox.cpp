/*
 * Fits a stage into a window at one scale and maps window pixels back to stage points.
 */
#include "platform/render/Letterbox.h"

#include <cmath>

namespace platform {

Letterbox Letterbox::fit(int pixelWidth, int pixelHeight, double stageWidth, double stageHeight) {
  // Written as !(x > 0) so that NaN is refused as well.
  if (pixelWidth <= 0 || pixelHeight <= 0 || !(stageWidth > 0) || !(stageHeight > 0) || !std::isfinite(stageWidth) ||
      !std::isfinite(stageHeight)) {
    return {};
  }
  // An 800 x 600 stage in 1920 x 1080 pixels gets min(2.4, 1.8) = 1.8, hence an area of 1440 x
  // 1080 at (240, 0).
  double scale = std::min(pixelWidth / stageWidth, pixelHeight / stageHeight);
  // Whole-pixel edges keep the bars and the stage colour crisp.
  double width = std::min<double>(pixelWidth, std::round(stageWidth * scale));
  double height = std::min<double>(pixelHeight, std::round(stageHeight * scale));
  double x = std::floor((pixelWidth - width) / 2);
  double y = std::floor((pixelHeight - height) / 2);
  return {scale, {x, y, width, height}};
}

Point Letterbox::toStage(Point pixel) const {
  if (scale <= 0) return {};
  return {(pixel.x - area.x) / scale, (pixel.y - area.y) / scale};
}

}  // namespace platform
