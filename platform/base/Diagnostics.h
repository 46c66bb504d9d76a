#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

/** The platform's one diagnostic line sink. Standard error until the application installs its own. */
void report(std::string_view line);
void setReporter(std::function<void(std::string_view)> reporter);

/** Where every exception that reaches the loop (a listener, a timer, a frame script, a load) goes.
 *  The default handler reports the exception's message; the application may install its own. */
void handleUncaught(std::exception_ptr error) noexcept;
void setUncaughtHandler(std::function<void(std::exception_ptr)> handler);

/** Runs fn, handing any exception it throws to the uncaught-error handler. */
template <class Fn>
void guarded(Fn&& fn) noexcept {
  try {
    fn();
  } catch (...) {
    handleUncaught(std::current_exception());
  }
}

/** The message of an exception held in an exception_ptr ("unknown error" for non-standard ones). */
std::string describe(std::exception_ptr error);

}  // namespace platform
