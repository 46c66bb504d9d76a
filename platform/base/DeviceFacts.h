#pragma once

#include <string>

namespace platform {

enum class TouchscreenType { None, Finger, Stylus };
enum class KeyboardType { None, Alphanumeric, Keypad };

/** What the device says about itself. The host sets the process-wide facts once at start-up
 *  (from the machine, or from the command line for testing); anyone may read them. */
struct DeviceFacts {
  /** The operating system's manufacturer text; "Windows", "Macintosh", "iOS", "Android" or
   *  "Linux" occur in it on those systems. */
  std::string manufacturer;
  TouchscreenType touchscreenType = TouchscreenType::None;
  KeyboardType physicalKeyboardType = KeyboardType::Alphanumeric;
  /** The screen's size in pixels. */
  int screenResolutionX = 1024;
  int screenResolutionY = 768;
  double screenDPI = 96;

  /** The facts of a machine like the one this program was built for: its system's name, no
   *  touch screen, a full keyboard, a 1024 x 768 screen at 96 dots per inch. */
  static DeviceFacts ofBuildMachine();

  /** The process-wide facts; those of the build machine until a host sets others. */
  static const DeviceFacts& current();
  static void setCurrent(DeviceFacts facts);

  friend bool operator==(const DeviceFacts&, const DeviceFacts&) = default;
};

/** The name of the system this program was built for: "Windows", "Macintosh", "iOS", "Android"
 *  or "Linux". */
const char* buildSystemName();

}  // namespace platform
