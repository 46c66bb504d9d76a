#pragma once

#include "platform/display/Filter.h"

namespace platform {

/** Where a bevel shows: inside the shape's edge, outside it, or both. */
enum class BevelType { Inner, Outer, Full };

/** A raised edge: a highlight on the side the light comes from (the side the angle points away
 *  from) and a shadow on the opposite side, each a band about `distance` wide. */
class BevelFilter final : public Filter {
 public:
  struct Settings {
    double distance = 4;
    /** The direction the light travels, in degrees clockwise from the x axis (45: from the top left). */
    double angle = 45;
    unsigned highlightColor = 0xFFFFFF;
    double highlightAlpha = 1;
    unsigned shadowColor = 0x000000;
    double shadowAlpha = 1;
    double blurX = 4;
    double blurY = 4;
    double strength = 1;
    int quality = 1;
    BevelType type = BevelType::Inner;
    /** The object is not shown, only its bevel. */
    bool knockout = false;
  };

  BevelFilter() : BevelFilter(Settings{}) {}
  /** Brings values into their ranges (alphas 0..1, blur and strength 0..255, quality 1..3); throws
   *  std::invalid_argument for a number that is not finite. */
  explicit BevelFilter(const Settings& settings);

  const Settings& settings() const { return _settings; }
  double padding() const override;

 private:
  Settings _settings;
};

}  // namespace platform
