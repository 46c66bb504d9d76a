/*
 * Replaces what is not well-formed UTF-8 and indexes the characters of what is. The offset table
 * only skips continuation bytes and checks nothing else, so its input has to be well-formed
 * already.
 */
#include "platform/text/Utf8.h"

namespace platform::text {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the well-formed sequence at `at`, or 0 when it is malformed.
std::size_t sequenceLength(std::string_view s, std::size_t at) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[at + i]); };
  unsigned char lead = byte(0);
  std::size_t need;
  char32_t cp;
  // NUL counts as malformed, so it gets replaced as well.
  if (lead < 0x80) return lead == 0 ? 0 : 1;
  // Leads 0xC0 and 0xC1 are left out because they could only start overlong sequences.
  if (lead >= 0xC2 && lead <= 0xDF) need = 2, cp = lead & 0x1F;
  else if (lead >= 0xE0 && lead <= 0xEF) need = 3, cp = lead & 0x0F;
  else if (lead >= 0xF0 && lead <= 0xF4) need = 4, cp = lead & 0x07;
  else return 0;
  if (at + need > s.size()) return 0;
  for (std::size_t i = 1; i < need; ++i) {
    if (!continuation(byte(i))) return 0;
    cp = (cp << 6) | (byte(i) & 0x3F);
  }
  // The bytes E0 80 AF decode to 0x2F, which fits in one byte, so they are refused.
  bool overlong = (need == 3 && cp < 0x800) || (need == 4 && cp < 0x10000);
  bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
  if (overlong || surrogate || cp > 0x10FFFF) return 0;
  return need;
}

}  // namespace

std::string sanitizeUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    std::size_t n = sequenceLength(bytes, i);
    if (n == 0) {
      out += kReplacement;
      // Moving on by a single byte gives each bad byte its own replacement: a three-byte sequence
      // cut after two bytes yields two.
      ++i;
    } else {
      out.append(bytes.substr(i, n));
      i += n;
    }
  }
  return out;
}

std::vector<int> charOffsets(std::string_view utf8) {
  std::vector<int> offsets;
  offsets.reserve(utf8.size() + 1);
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (!continuation(static_cast<unsigned char>(utf8[i]))) offsets.push_back(static_cast<int>(i));
  }
  // The closing entry lets character i span offsets i to i + 1: "a" followed by a two-byte letter
  // gives {0, 1, 3}, and empty text gives {0}.
  offsets.push_back(static_cast<int>(utf8.size()));
  return offsets;
}

}  // namespace platform::text
