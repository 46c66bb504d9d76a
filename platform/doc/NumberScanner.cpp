#include "platform/doc/NumberScanner.h"

#include <charconv>
#include <cmath>

namespace platform::doc {

std::optional<double> NumberScanner::number() {
  const char* p = _text.data() + _pos;
  const char* end = _text.data() + _text.size();
  // from_chars takes no '+' and would take "inf", "nan" and "infinity": SVG numbers start with a
  // digit or a point after the sign.
  if (p < end && *p == '+') ++p;
  const char* digits = p < end && *p == '-' ? p + 1 : p;
  if (digits >= end || !(isDigit(*digits) || (*digits == '.' && digits + 1 < end && isDigit(digits[1])))) {
    return std::nullopt;
  }
  double value = 0;
  auto [stop, error] = std::from_chars(p, end, value);
  if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
  _pos = std::size_t(stop - _text.data());
  return value;
}

std::optional<double> parseNumber(std::string_view text) {
  NumberScanner scanner(text);
  scanner.skipSpaces();
  auto value = scanner.number();
  scanner.skipSpaces();
  if (!value || !scanner.atEnd()) return std::nullopt;
  return value;
}

}  // namespace platform::doc
