#include "core/utils/log.h"

#include <cstddef>

#include "core/utils/CallStack.h"
#include "platform/base/Diagnostics.h"

namespace gr::vop {
namespace {

/** The frames below the named function of the logging itself: the first is that function's caller.
 *  When the names are unknown, the frames below the first `fallback`. */
std::vector<StackFrame> below(std::vector<StackFrame> frames, std::string_view function, std::size_t fallback) {
  for (std::size_t i = 0; i < frames.size(); ++i) {
    if (frames[i].qualifiedName.starts_with(function)) {
      frames.erase(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(i) + 1);
      return frames;
    }
  }
  frames.erase(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(std::min(fallback, frames.size())));
  return frames;
}

std::string callerName(const std::vector<StackFrame>& frames) {
  if (frames.empty()) return {};
  return frames.front().className.empty() ? frames.front().functionName : frames.front().className;
}

}  // namespace

namespace detail {

void writeLog(const std::vector<std::string>& texts) {
  // Below writeLog: the frame of log itself, then its caller.
  std::vector<StackFrame> frames = below(CallStack::capture(), "gr::vop::detail::writeLog", 1);
  if (!frames.empty()) frames.erase(frames.begin());
  std::string line = "[" + callerName(frames) + "] ";
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) line += ',';
    line += texts[i];
  }
  platform::report(line);
}

}  // namespace detail

void log() {
  std::vector<StackFrame> frames = below(CallStack::capture(), "gr::vop::log()", 1);
  platform::report(callerName(frames) + " commences stack trace");
  std::size_t number = 1;
  for (auto it = frames.rbegin(); it != frames.rend(); ++it, ++number) {
    platform::report(std::to_string(number) + " --> " + it->text());
  }
  platform::report("stack trace finished");
}

}  // namespace gr::vop
