/*
 * Routes diagnostic lines and uncaught exceptions to replaceable handlers, each kept in a
 * function-local static that is empty until set. An exception goes to the installed handler, or
 * else becomes text through describe and passes to report, which falls back to standard error.
 */
#include "platform/base/Diagnostics.h"

#include <cstdio>

namespace platform {
namespace {

std::function<void(std::string_view)>& reporterSlot() {
  static std::function<void(std::string_view)> slot;
  return slot;
}

std::function<void(std::exception_ptr)>& uncaughtSlot() {
  static std::function<void(std::exception_ptr)> slot;
  return slot;
}

}  // namespace

void report(std::string_view line) {
  if (auto& reporter = reporterSlot()) {
    reporter(line);
    return;
  }
  // A string_view need not end in a null character, so its length is passed as the precision.
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void setReporter(std::function<void(std::string_view)> reporter) { reporterSlot() = std::move(reporter); }

std::string describe(std::exception_ptr error) {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
  }
  return "unknown error";
}

void handleUncaught(std::exception_ptr error) noexcept {
  // A throw from the handler or the reporter must end here, because leaving a noexcept function
  // terminates the program.
  try {
    if (auto& handler = uncaughtSlot()) {
      handler(error);
      return;
    }
    report("Uncaught error: " + describe(error));
  } catch (...) {
    std::fputs("Uncaught error in the error handler\n", stderr);
  }
}

void setUncaughtHandler(std::function<void(std::exception_ptr)> handler) { uncaughtSlot() = std::move(handler); }

}  // namespace platform
