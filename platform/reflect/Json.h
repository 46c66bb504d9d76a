#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/reflect/Value.h"

namespace platform {

/** Malformed JSON: what() reads "JSON: <reason> at line <line> (byte <offset>)". */
class JsonError : public std::runtime_error {
 public:
  JsonError(std::string reason, std::size_t offset, std::size_t line);

  const std::string& reason() const { return _reason; }
  /** Zero-based byte offset of the fault in the parsed text. */
  std::size_t offset() const { return _offset; }
  /** One-based line of the fault. */
  std::size_t line() const { return _line; }

 private:
  std::string _reason;
  std::size_t _offset;
  std::size_t _line;
};

/** One JSON value; throws JsonError. Integers become int when they fit, else uint when they fit,
 *  else number; strings must be valid UTF-8; a repeated key keeps its first place and last value;
 *  nesting deeper than maxDepth is refused. A leading byte order mark is skipped. */
Value parseJson(std::string_view text, int maxDepth = 256);

/** JSON text of a value: records keep their key order; objects and non-finite numbers become
 *  null; a typed list becomes a plain array. indent > 0 puts each member on its own line. */
std::string toJson(const Value& value, int indent = 0);

/** Plain data as a JSON round trip gives it back: objects and non-finite numbers become null,
 *  typed lists lose their element type; data nested deeper than 256 throws JsonError. */
Value deepCopy(const Value& value);

}  // namespace platform
