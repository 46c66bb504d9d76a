/*
 * Lays the options that were given over a base set of device facts, leaving the other facts alone.
 */
#include "host/HostOptions.h"

namespace platform::host {

DeviceFacts HostOptions::deviceFacts(DeviceFacts base) const {
  if (os) base.manufacturer = *os;
  if (touch) base.touchscreenType = *touch ? TouchscreenType::Finger : TouchscreenType::None;
  if (noKeyboard) base.physicalKeyboardType = KeyboardType::None;
  return base;
}

}  // namespace platform::host
