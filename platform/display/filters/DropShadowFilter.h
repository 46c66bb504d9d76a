#pragma once

#include "platform/display/Filter.h"

namespace platform {

/** A shadow of the object's shape, moved by a distance in a direction and softened; or, inner,
 *  the shadow that the edge casts inside the shape. */
class DropShadowFilter final : public Filter {
 public:
  struct Settings {
    /** How far the shadow is moved, in the object's pixels. */
    double distance = 4;
    /** The direction of the move, in degrees clockwise from the x axis (45: down and right). */
    double angle = 45;
    unsigned color = 0x000000;
    double alpha = 1;
    double blurX = 4;
    double blurY = 4;
    double strength = 1;
    int quality = 1;
    bool inner = false;
    /** The object is not shown, and the shadow is cut away where it would have been. */
    bool knockout = false;
    /** The object is not shown; the shadow is, whole. */
    bool hideObject = false;
  };

  DropShadowFilter() : DropShadowFilter(Settings{}) {}
  /** Brings values into their ranges (alpha 0..1, blur and strength 0..255, quality 1..3); throws
   *  std::invalid_argument for a number that is not finite. */
  explicit DropShadowFilter(const Settings& settings);

  const Settings& settings() const { return _settings; }
  double padding() const override;

 private:
  Settings _settings;
};

}  // namespace platform
