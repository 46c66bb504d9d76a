#pragma once

#include <optional>
#include <string_view>

namespace platform::doc {

/** A length as written: a number in pixels (converted from pt, pc, mm, cm, in) or a percentage. */
struct Length {
  double value = 0;
  bool percent = false;

  /** Nothing unless the whole text is one length (em and ex are not accepted). */
  static std::optional<Length> parse(std::string_view text);

  /** Pixels; a percentage is taken of `reference`. */
  double resolve(double reference) const { return percent ? value / 100 * reference : value; }
};

/** Sizes (widths, radii, font sizes) beyond this are absurd and are clamped. */
inline constexpr double kMaxSize = 1e6;

}  // namespace platform::doc
