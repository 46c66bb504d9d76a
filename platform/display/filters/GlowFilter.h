#pragma once

#include "platform/display/Filter.h"

namespace platform {

/** A glow in one colour around the object's shape, or along the inside of its edge. Blurs are
 *  the widths of the softening box in the object's pixels. */
class GlowFilter final : public Filter {
 public:
  struct Settings {
    unsigned color = 0xFF0000;
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    /** Multiplies the glow's coverage (then clamped), so that above 1 it spreads harder. */
    double strength = 2;
    /** Box passes, 1 to 3: more passes soften the glow towards a bell curve. */
    int quality = 1;
    /** The glow lies inside the shape, along its edge. */
    bool inner = false;
    /** The object itself is not shown, only its glow. */
    bool knockout = false;
  };

  GlowFilter() : GlowFilter(Settings{}) {}
  /** Brings values into their ranges (alpha 0..1, blur and strength 0..255, quality 1..3); throws
   *  std::invalid_argument for a number that is not finite. */
  explicit GlowFilter(const Settings& settings);

  const Settings& settings() const { return _settings; }
  double padding() const override;

 private:
  Settings _settings;
};

}  // namespace platform
