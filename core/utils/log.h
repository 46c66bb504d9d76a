#pragma once

#include <string>
#include <vector>

#include "core/utils/TextForm.h"

namespace gr::vop {

namespace detail {
[[gnu::noinline]] void writeLog(const std::vector<std::string>& texts);
}  // namespace detail

/** The book's diagnostic output, through platform::report: one line, "[" + the calling class + "]",
 *  a blank and the arguments' text forms (see textForm) joined by ",". */
template <class... Args>
  requires(sizeof...(Args) > 0)
[[gnu::noinline]] void log(const Args&... args) {
  std::vector<std::string> texts;
  texts.reserve(sizeof...(Args));
  (texts.push_back(textForm(args)), ...);
  detail::writeLog(texts);
}

/** Without arguments: a numbered stack trace instead, "Caller commences stack trace", one line
 *  "n --> Class/function()" per frame from the outermost (1) down to the caller of log, then
 *  "stack trace finished". */
[[gnu::noinline]] void log();

}  // namespace gr::vop
