#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace platform::doc {

/** Reads the number lists of attribute values (path data, points, transforms, lengths). SVG number
 *  syntax only: no "inf", "nan" or hex; a number that does not fit a double is no number. */
class NumberScanner {
 public:
  explicit NumberScanner(std::string_view text) : _text(text) {}

  void skipSpaces() {
    while (_pos < _text.size() && isSpace(_text[_pos])) ++_pos;
  }
  /** Skips white space with at most one comma in it. */
  void skipSeparator() {
    skipSpaces();
    if (_pos < _text.size() && _text[_pos] == ',') {
      ++_pos;
      skipSpaces();
    }
  }
  bool consume(char c) {
    if (_pos < _text.size() && _text[_pos] == c) {
      ++_pos;
      return true;
    }
    return false;
  }
  void advance() {
    if (_pos < _text.size()) ++_pos;
  }

  /** The number at the position; consumes nothing when there is none (or when it does not fit). */
  std::optional<double> number();
  /** An arc flag: a single '0' or '1', which needs no separator after it. */
  std::optional<bool> flag() {
    if (_pos < _text.size() && (_text[_pos] == '0' || _text[_pos] == '1')) return _text[_pos++] == '1';
    return std::nullopt;
  }

  bool atEnd() const { return _pos >= _text.size(); }
  char peek() const { return _pos < _text.size() ? _text[_pos] : '\0'; }
  std::size_t position() const { return _pos; }
  std::string_view rest() const { return _text.substr(_pos); }

  static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
  static bool isDigit(char c) { return c >= '0' && c <= '9'; }

 private:
  std::string_view _text;
  std::size_t _pos = 0;
};

/** The whole text as one number with optional surrounding white space, or nothing. */
std::optional<double> parseNumber(std::string_view text);

}  // namespace platform::doc
