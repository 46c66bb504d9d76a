#pragma once

#include <source_location>
#include <string>
#include <utility>
#include <vector>

#include "core/utils/TextForm.h"

namespace gr::vop {

namespace detail {

/** The first argument of log in its text form, with the place log was called from: a default
 *  argument of the conversion, so it is the caller's, known when the call is compiled. */
struct LogLead {
  template <class T>
  LogLead(const T& value, std::source_location where = std::source_location::current())
      : text(textForm(value)), where(where) {}

  std::string text;
  std::source_location where;
};

void writeLog(const std::source_location& where, const std::vector<std::string>& texts);

}  // namespace detail

/** The book's diagnostic output, through platform::report: one line, "[" + the calling class + "]",
 *  a blank and the arguments' text forms (see textForm) joined by ",". The caller is the class of
 *  the function the call is written in (a lambda counts as the function around it). */
template <class... Rest>
void log(detail::LogLead first, const Rest&... rest) {
  std::vector<std::string> texts;
  texts.reserve(1 + sizeof...(Rest));
  texts.push_back(std::move(first.text));
  (texts.push_back(textForm(rest)), ...);
  detail::writeLog(first.where, texts);
}

/** Without arguments: a numbered stack trace instead, "Caller commences stack trace", one line
 *  "n --> Class/function()" per frame from the outermost (1) down to the caller of log, then
 *  "stack trace finished". */
[[gnu::noinline]] void log();

}  // namespace gr::vop
