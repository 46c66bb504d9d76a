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

std::string callerName(const StackFrame& frame) {
  return frame.className.empty() ? frame.functionName : frame.className;
}

}  // namespace

namespace detail {

void writeLog(const std::source_location& where, const std::vector<std::string>& texts) {
  std::string line = "[" + callerName(CallStack::parse(where.function_name())) + "] ";
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) line += ',';
    line += texts[i];
  }
  platform::report(line);
}

}  // namespace detail

void log() {
  std::vector<StackFrame> frames = below(CallStack::capture(), "gr::vop::log()", 1);
  platform::report((frames.empty() ? std::string() : callerName(frames.front())) + " commences stack trace");
  std::size_t number = 1;
  for (auto it = frames.rbegin(); it != frames.rend(); ++it, ++number) {
    platform::report(std::to_string(number) + " --> " + it->text());
  }
  platform::report("stack trace finished");
}

}  // namespace gr::vop
