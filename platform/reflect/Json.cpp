/*
 * Turns JSON text into Value trees and Value trees back into JSON. The parser makes one recursive
 * pass with a single shared position: a parse method starts at the first character of its
 * construct and leaves the position just past it, and the first error throws JsonError. The writer
 * recurses over the value kinds and appends to one string. deepCopy chains the two, so a copy
 * carries what JSON can express.
 */
#include "platform/reflect/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <unordered_map>

namespace platform {
namespace {

/** Objects with more keys than this look duplicates up in a hash index instead of by scanning. */
constexpr std::size_t kIndexedObjectSize = 16;

// Plain comparisons do not depend on the locale and accept negative char values, which
// std::isdigit does not.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

/** The length of the valid UTF-8 sequence starting at text[i] (a lead byte of 0x80 or above), or 0. */
std::size_t utf8SequenceLength(std::string_view text, std::size_t i) {
  // Bytes past the end read as 0, which is no continuation byte, so a sequence cut off by the end
  // of the text is rejected without separate length checks.
  auto byte = [&](std::size_t k) { return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0u; };
  auto cont = [&](std::size_t k) { return (byte(k) & 0xC0) == 0x80; };
  unsigned lead = byte(0);
  // Leads 0xC0 and 0xC1 could only encode values below 0x80 in overlong form, so the range starts
  // at 0xC2. They and stray continuation bytes fall through to the final 0.
  if (lead >= 0xC2 && lead <= 0xDF) return cont(1) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    unsigned second = byte(1);
    if (lead == 0xE0 && second < 0xA0) return 0;   // overlong
    if (lead == 0xED && second > 0x9F) return 0;   // encoded surrogate
    return cont(1) && cont(2) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    unsigned second = byte(1);
    if (lead == 0xF0 && second < 0x90) return 0;   // overlong
    if (lead == 0xF4 && second > 0x8F) return 0;   // above U+10FFFF
    return cont(1) && cont(2) && cont(3) ? 4 : 0;
  }
  return 0;
}

// Puts the high bits in the lead byte and six bits in each following byte: 0x20AC becomes E2 82
// AC. The caller must have combined surrogates already; parseEscape does so and cannot exceed
// 0x10FFFF, so four bytes are enough.
void appendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

class Parser {
 public:
  Parser(std::string_view text, int maxDepth) : _text(text), _maxDepth(maxDepth) {
    // A leading byte order mark is skipped but still counted in reported offsets.
    if (_text.starts_with("\xEF\xBB\xBF")) _pos = 3;
  }

  Value parseDocument() {
    skipSpace();
    Value result = parseValue(0);
    skipSpace();
    if (_pos < _text.size()) fail("unexpected text after the value");
    return result;
  }

 private:
  [[noreturn]] void fail(const std::string& reason) const { fail(reason, _pos); }

  [[noreturn]] void fail(const std::string& reason, std::size_t at) const {
    at = std::min(at, _text.size());
    std::size_t line = 1 + std::count(_text.begin(), _text.begin() + static_cast<std::ptrdiff_t>(at), '\n');
    throw JsonError(reason, at, line);
  }

  bool atEnd() const { return _pos >= _text.size(); }
  // The '\0' at the end matches none of the expected characters, so callers can compare without a
  // bounds check. A real NUL byte looks the same, which is why atEnd() chooses the error message.
  char peek() const { return atEnd() ? '\0' : _text[_pos]; }

  void skipSpace() {
    while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')) ++_pos;
  }

  void expectWord(std::string_view word) {
    // What follows the word is not checked here: in "truex" the literal is accepted and the
    // leftover x then fails in the caller.
    if (_text.substr(_pos, word.size()) != word) fail("invalid literal");
    _pos += word.size();
  }

  // depth is the number of arrays and objects around this value, so the document's top value has
  // depth 0.
  Value parseValue(int depth) {
    if (atEnd()) fail("unexpected end of input");
    switch (peek()) {
      case '{': return parseObject(depth + 1);
      case '[': return parseArray(depth + 1);
      case '"': return Value(parseString());
      case 't': expectWord("true"); return Value(true);
      case 'f': expectWord("false"); return Value(false);
      case 'n': expectWord("null"); return Value();
      default:
        if (peek() == '-' || isDigit(peek())) return parseNumber();
        fail(std::string("unexpected character '") + peek() + "'");
    }
  }

  void enter(int depth) {
    // The limit bounds the recursion, so deeply nested input gives an error before it can exhaust
    // the stack. With a limit of 1, [1] is accepted and [[1]] fails at the inner bracket, because
    // the position has not moved yet.
    if (depth > _maxDepth) fail("nesting deeper than " + std::to_string(_maxDepth));
    ++_pos;
    skipSpace();
  }

  Value parseArray(int depth) {
    enter(depth);
    Value result = Value::list();
    Value::List& items = result.asList();
    // An empty array is recognised here, before the loop. After a comma the loop goes straight to
    // parseValue, so [1,] is rejected at the closing bracket.
    if (peek() == ']') {
      ++_pos;
      return result;
    }
    for (;;) {
      items.push_back(parseValue(depth));
      skipSpace();
      if (peek() == ',') {
        ++_pos;
        skipSpace();
      } else if (peek() == ']') {
        ++_pos;
        return result;
      } else {
        fail(atEnd() ? "unexpected end of input in an array" : "expected ',' or ']' in an array");
      }
    }
  }

  Value parseObject(int depth) {
    enter(depth);
    Value result = Value::record();
    Value::Record& entries = result.asRecord();
    std::unordered_map<std::string, std::size_t> index;
    if (peek() == '}') {
      ++_pos;
      return result;
    }
    for (;;) {
      // This check also runs after a comma, so a trailing comma before the closing brace is an
      // error.
      if (peek() != '"') fail(atEnd() ? "unexpected end of input in an object" : "expected a string key");
      std::string key = parseString();
      skipSpace();
      if (peek() != ':') fail("expected ':' after a key");
      ++_pos;
      skipSpace();
      Value value = parseValue(depth);
      // A repeated key takes the last value but keeps its first position: {"a":1,"b":2,"a":3}
      // gives a = 3, then b = 2.
      if (Value* existing = findKey(entries, index, key)) {
        *existing = std::move(value);
      } else {
        entries.emplace_back(std::move(key), std::move(value));
        if (entries.size() > kIndexedObjectSize) {
          // The index is built from all entries when the 17th distinct key arrives, that key
          // included; later keys add themselves one at a time. It stores positions, which stay
          // valid while entries grows.
          if (index.empty())
            for (std::size_t i = 0; i < entries.size(); ++i) index.emplace(entries[i].first, i);
          else
            index.emplace(entries.back().first, entries.size() - 1);
        }
      }
      skipSpace();
      if (peek() == ',') {
        ++_pos;
        skipSpace();
      } else if (peek() == '}') {
        ++_pos;
        return result;
      } else {
        fail(atEnd() ? "unexpected end of input in an object" : "expected ',' or '}' in an object");
      }
    }
  }

  static Value* findKey(Value::Record& entries, std::unordered_map<std::string, std::size_t>& index,
                        const std::string& key) {
    // An empty index means the object is still small enough to scan. Once built it holds every
    // key, so a miss there is final.
    if (!index.empty()) {
      auto it = index.find(key);
      return it == index.end() ? nullptr : &entries[it->second].second;
    }
    for (auto& [k, v] : entries)
      if (k == key) return &v;
    return nullptr;
  }

  std::string parseString() {
    std::size_t start = _pos++;
    std::string out;
    for (;;) {
      // Runs of plain ASCII are appended in one go. The scan stops at a quote, backslash, control
      // character, non-ASCII byte or the end, and the code below handles each case.
      std::size_t run = _pos;
      while (!atEnd() && peek() != '"' && peek() != '\\' && static_cast<unsigned char>(peek()) >= 0x20 &&
             static_cast<unsigned char>(peek()) < 0x80)
        ++_pos;
      out.append(_text.substr(run, _pos - run));
      // Reported at the opening quote, since the end of the text says little about which string
      // was left open.
      if (atEnd()) fail("unterminated string", start);
      unsigned char c = static_cast<unsigned char>(peek());
      if (c == '"') {
        ++_pos;
        return out;
      }
      if (c < 0x20) fail("control character in a string");
      if (c >= 0x80) {
        // Valid sequences are copied unchanged; invalid ones are refused, so parsed text is always
        // valid UTF-8.
        std::size_t length = utf8SequenceLength(_text, _pos);
        if (length == 0) fail("invalid UTF-8 in a string");
        out.append(_text.substr(_pos, length));
        _pos += length;
        continue;
      }
      parseEscape(out, start);
    }
  }

  void parseEscape(std::string& out, std::size_t stringStart) {
    // start marks the backslash, so errors point to the beginning of the escape and not into its
    // middle.
    std::size_t start = _pos++;
    if (atEnd()) fail("unterminated string", stringStart);
    char c = _text[_pos++];
    switch (c) {
      case '"': out += '"'; return;
      case '\\': out += '\\'; return;
      case '/': out += '/'; return;
      case 'b': out += '\b'; return;
      case 'f': out += '\f'; return;
      case 'n': out += '\n'; return;
      case 'r': out += '\r'; return;
      case 't': out += '\t'; return;
      case 'u': break;
      default: fail(std::string("invalid escape '\\") + c + "'", start);
    }
    std::uint32_t code = parseHex4(start);
    // A low surrogate may only appear as the second half of a pair, which the branch below
    // consumes, so one met here stands alone.
    if (code >= 0xDC00 && code <= 0xDFFF) fail("unpaired low surrogate in \\u escape", start);
    if (code >= 0xD800 && code <= 0xDBFF) {
      if (_text.substr(_pos, 2) != "\\u") fail("unpaired high surrogate in \\u escape", start);
      _pos += 2;
      std::uint32_t low = parseHex4(start);
      if (low < 0xDC00 || low > 0xDFFF) fail("unpaired high surrogate in \\u escape", start);
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    appendUtf8(out, code);
  }

  std::uint32_t parseHex4(std::size_t escapeStart) {
    std::uint32_t code = 0;
    for (int i = 0; i < 4; ++i, ++_pos) {
      int digit = atEnd() ? -1 : hexDigit(_text[_pos]);
      if (digit < 0) fail("invalid \\u escape: four hex digits expected", escapeStart);
      code = code * 16 + static_cast<std::uint32_t>(digit);
    }
    return code;
  }

  Value parseNumber() {
    std::size_t start = _pos;
    if (peek() == '-') ++_pos;
    // A leading zero must stand alone. For 012 the number ends after the 0, and the caller then
    // fails on the 1.
    if (peek() == '0') {
      ++_pos;
    } else if (isDigit(peek())) {
      while (isDigit(peek())) ++_pos;
    } else {
      fail("invalid number", start);
    }
    // A fraction or exponent makes the value a Number even when it is whole, so 1.0 and 1e2 do not
    // become Int.
    bool integral = true;
    if (peek() == '.') {
      integral = false;
      ++_pos;
      if (!isDigit(peek())) fail("invalid number: digits expected after '.'", start);
      while (isDigit(peek())) ++_pos;
    }
    if (peek() == 'e' || peek() == 'E') {
      integral = false;
      ++_pos;
      if (peek() == '+' || peek() == '-') ++_pos;
      if (!isDigit(peek())) fail("invalid number: digits expected in the exponent", start);
      while (isDigit(peek())) ++_pos;
    }
    std::string_view digits = _text.substr(start, _pos - start);
    if (integral) {
      std::int64_t n = 0;
      auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
      if (error == std::errc() && end == digits.data() + digits.size()) {
        // The narrowest fitting kind is chosen: 2147483647 is an Int, 2147483648 a Uint and
        // 4294967296 a Number. Integers too long for 64 bits fail the conversion above and also
        // end as Number.
        if (n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max())
          return Value(static_cast<std::int32_t>(n));
        // n > 0 is needed because a value such as -3000000000 would also pass the upper bound and
        // wrap in the cast.
        if (n > 0 && n <= std::numeric_limits<std::uint32_t>::max()) return Value(static_cast<std::uint32_t>(n));
      }
    }
    double d = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), d);
    if (error == std::errc::result_out_of_range) {
      // from_chars refuses underflow as well as overflow; underflow reads as the nearest double.
      d = std::strtod(std::string(digits).c_str(), nullptr);
      // Overflow such as 1e400 comes back from strtod as infinity and is refused, whereas 1e-400
      // is accepted as a value at or near zero.
      if (std::isinf(d)) fail("number out of range", start);
    } else if (error != std::errc() || end != digits.data() + digits.size()) {
      fail("invalid number", start);
    }
    return Value(d);
  }

  std::string_view _text;
  int _maxDepth;
  std::size_t _pos = 0;
};

void writeString(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (char ch : text) {
    // Where char is signed, bytes of 0x80 and above would be negative and look like control
    // characters; unsigned, they reach the default branch and are copied as they are.
    unsigned char c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          out += "\\u00";
          out += kHex[c >> 4];
          out += kHex[c & 0xF];
        } else {
          out += ch;
        }
    }
  }
  out += '"';
}

void writeBreak(std::string& out, int indent, int level) {
  // An indent of zero or less gives compact output on one line. Otherwise indent 2 at level 3
  // starts a new line with six spaces.
  if (indent <= 0) return;
  out += '\n';
  out.append(static_cast<std::size_t>(indent) * static_cast<std::size_t>(level), ' ');
}

void writeValue(std::string& out, const Value& value, int indent, int level) {
  switch (value.kind()) {
    case Value::Kind::Null:
    // JSON has no form for a live object, so it is written as null to keep the output parseable.
    case Value::Kind::Object: out += "null"; break;
    case Value::Kind::Bool: out += value.asBool() ? "true" : "false"; break;
    case Value::Kind::Int:
    case Value::Kind::Uint: out += value.toText(); break;
    case Value::Kind::Number:
      // NaN and the infinities have no JSON spelling either.
      out += std::isfinite(value.asNumber()) ? value.toText() : "null";
      break;
    case Value::Kind::Text: writeString(out, value.asText()); break;
    case Value::Kind::List: {
      const auto& items = value.asList();
      out += '[';
      for (std::size_t i = 0; i < items.size(); ++i) {
        if (i) out += ',';
        writeBreak(out, indent, level + 1);
        writeValue(out, items[i], indent, level + 1);
      }
      // Elements sit one level deeper than the closing bracket. Empty lists skip this break and
      // stay [] even when indenting.
      if (!items.empty()) writeBreak(out, indent, level);
      out += ']';
      break;
    }
    case Value::Kind::Record: {
      const auto& entries = value.asRecord();
      out += '{';
      for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i) out += ',';
        writeBreak(out, indent, level + 1);
        writeString(out, entries[i].first);
        out += indent > 0 ? ": " : ":";
        writeValue(out, entries[i].second, indent, level + 1);
      }
      if (!entries.empty()) writeBreak(out, indent, level);
      out += '}';
      break;
    }
  }
}

}  // namespace

JsonError::JsonError(std::string reason, std::size_t offset, std::size_t line)
    : std::runtime_error("JSON: " + reason + " at line " + std::to_string(line) + " (byte " + std::to_string(offset) +
                         ")"),
      _reason(std::move(reason)),
      _offset(offset),
      _line(line) {}

Value parseJson(std::string_view text, int maxDepth) { return Parser(text, maxDepth).parseDocument(); }

std::string toJson(const Value& value, int indent) {
  std::string out;
  writeValue(out, value, indent, 0);
  return out;
}

// Going through text builds a new tree that shares nothing with the source, but object references
// and non-finite numbers become null and repeated record keys collapse into one. Numeric kinds are
// chosen afresh by parseNumber, so a Number written without fraction or exponent can return as Int
// or Uint. Text that is not valid UTF-8, or nesting beyond parseJson's default limit, throws
// JsonError.
Value deepCopy(const Value& value) { return parseJson(toJson(value)); }

}  // namespace platform
