/*
 * Answers questions about the device from the platform's facts. The operating system and the
 * screen diagonal are kept in function-local statics once found, so later calls reuse them until
 * resetForTests clears both.
 */
#include "core/utils/DeviceInfo.h"

#include <cmath>

#include "core/consts/OS.h"
#include "platform/base/DeviceFacts.h"

namespace gr::vop {
namespace {

std::optional<std::string>& storedOs() {
  static std::optional<std::string> os;
  return os;
}

double& storedDiagonal() {
  static double inches = 0;
  return inches;
}

}  // namespace

std::optional<std::string> DeviceInfo::os() {
  auto& stored = storedOs();
  if (stored) return stored;
  const std::string& manufacturer = platform::DeviceFacts::current().manufacturer;
  // The first name contained in the manufacturer text wins. Without a match nothing is stored, and
  // the next call searches again.
  for (const char* name : {OS::WINDOWS, OS::MAC, OS::IOS, OS::ANDROID}) {
    if (manufacturer.find(name) != std::string::npos) {
      stored = name;
      break;
    }
  }
  return stored;
}

bool DeviceInfo::isDesktop() {
  auto system = os();
  // An unknown system equals neither name and so counts as not desktop.
  return system == OS::WINDOWS || system == OS::MAC;
}

bool DeviceInfo::hasTouchscreen() {
  const auto& facts = platform::DeviceFacts::current();
  // A device without a physical keyboard counts as touch even when no touchscreen type is
  // reported.
  return facts.touchscreenType != platform::TouchscreenType::None ||
         facts.physicalKeyboardType == platform::KeyboardType::None;
}

bool DeviceInfo::isTablet(double screenWidth, double screenHeight) {
  double& diagonal = storedDiagonal();
  // 0 means not yet measured; once stored, the diagonal is reused whatever sizes are passed. For
  // 1536 by 2048 pixels at 264 dpi it is 9.697 inches, rounded to 9.7.
  if (!(diagonal > 0)) {
    const double dpi = platform::DeviceFacts::current().screenDPI;
    const double inches = std::hypot(screenWidth / dpi, screenHeight / dpi);
    diagonal = std::round(inches * 100) / 100;
  }
  return diagonal >= MIN_SCREEN_SIZE;
}

void DeviceInfo::resetForTests() {
  storedOs().reset();
  storedDiagonal() = 0;
}

}  // namespace gr::vop
