/*
 * Draws rectangles into new shapes, one for each call, and builds the grayscale filter that
 * callers share. The line or fill style is set before the rectangle is drawn, since it applies to
 * what is drawn after it.
 */
#include "core/utils/VisualUtil.h"

#include "platform/display/filters/ColorAdjustment.h"

namespace gr::vop {

std::shared_ptr<platform::Shape> VisualUtil::getRect(double w, double h, std::uint32_t c, double a) {
  auto shape = std::make_shared<platform::Shape>();
  shape->graphics().beginFill(c, a);
  shape->graphics().drawRect(0, 0, w, h);
  shape->graphics().endFill();
  return shape;
}

std::shared_ptr<platform::Shape> VisualUtil::getBorder(double w, double h, int t, std::uint32_t c, double a) {
  auto shape = std::make_shared<platform::Shape>();
  shape->graphics().lineStyle(t, c, a, platform::LineScaleMode::None);
  shape->graphics().drawRect(0, 0, w, h);
  return shape;
}

std::shared_ptr<platform::Shape> VisualUtil::getRectWithBorder(double w, double h, std::uint32_t rc, double ra,
                                                               double t, std::uint32_t bc) {
  auto shape = std::make_shared<platform::Shape>();
  // The line's alpha is fixed at 1; ra affects the fill alone.
  shape->graphics().lineStyle(t, bc, 1, platform::LineScaleMode::Normal);
  shape->graphics().beginFill(rc, ra);
  shape->graphics().drawRect(0, 0, w, h);
  shape->graphics().endFill();
  return shape;
}

const std::shared_ptr<const platform::ColorMatrixFilter>& VisualUtil::grayscaleFilter() {
  // The static local runs the lambda once, on the first call, and lives until the program ends, so
  // the returned reference stays valid.
  static const std::shared_ptr<const platform::ColorMatrixFilter> filter = [] {
    platform::ColorAdjustment adjustment;
    // At -100 no saturation is left, and the three colour channels come out equal.
    adjustment.saturation = -100;
    return std::make_shared<const platform::ColorMatrixFilter>(adjustment.matrix());
  }();
  return filter;
}

}  // namespace gr::vop
