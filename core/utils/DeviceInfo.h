#pragma once

#include <optional>
#include <string>

namespace gr::vop {

/** What the platform's device facts tell the book; read at start-up. */
class DeviceInfo {
 public:
  DeviceInfo() = delete;

  /** Inches of screen diagonal from which a device counts as a tablet. */
  static constexpr double MIN_SCREEN_SIZE = 6.9;

  /** The first of the OS names (Windows, Macintosh, iOS, Android, in that order) that occurs in
   *  the manufacturer text; kept for the rest of the run once found. None when it names none
   *  (then the next call looks again). */
  static std::optional<std::string> os();
  /** os is Windows or Macintosh. */
  static bool isDesktop();
  /** A touch screen of any kind, or no physical keyboard; worked out on every call. */
  static bool hasTouchscreen();
  /** The diagonal, from the sizes in pixels and the screen's dpi, is at least MIN_SCREEN_SIZE.
   *  The first diagonal worked out (rounded to two decimals) is kept: later sizes are ignored. */
  static bool isTablet(double screenWidth, double screenHeight);

  /** For tests: forgets the operating system and the diagonal. */
  static void resetForTests();
};

}  // namespace gr::vop
