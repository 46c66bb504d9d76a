/*
 * Keeps one process-wide set of device facts, made on first use from the build target's name and
 * the struct's defaults. Replacing it assigns the slot in place, so references from current() see
 * the new values.
 */
#include "platform/base/DeviceFacts.h"

#include <utility>

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace platform {
namespace {

DeviceFacts& currentSlot() {
  static DeviceFacts facts = DeviceFacts::ofBuildMachine();
  return facts;
}

}  // namespace

const char* buildSystemName() {
#if defined(_WIN32)
  return "Windows";
#elif defined(__APPLE__) && TARGET_OS_IPHONE
  // Tested before plain __APPLE__, which is defined on iOS as well.
  return "iOS";
#elif defined(__APPLE__)
  return "Macintosh";
#elif defined(__ANDROID__)
  return "Android";
#else
  return "Linux";
#endif
}

DeviceFacts DeviceFacts::ofBuildMachine() {
  DeviceFacts facts;
  facts.manufacturer = buildSystemName();
  return facts;
}

const DeviceFacts& DeviceFacts::current() { return currentSlot(); }

void DeviceFacts::setCurrent(DeviceFacts facts) { currentSlot() = std::move(facts); }

}  // namespace platform
