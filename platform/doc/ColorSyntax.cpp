/*
 * Reads one colour text into a Color with its alpha. parseColor() trims the text and picks a form
 * by how it starts: a # goes to parseHex(), a function name to parseFunction(), and the rest is
 * compared with "transparent" and the table of names. The choice is final: when the chosen helper
 * fails, no other form is tried.
 */
#include "platform/doc/ColorSyntax.h"

#include <algorithm>
#include <cmath>

#include "platform/doc/NumberScanner.h"

namespace platform::doc {
namespace {

struct NamedColor {
  std::string_view name;
  unsigned rgb;
};

constexpr NamedColor kNamedColors[] = {
    {"black", 0x000000},   {"silver", 0xC0C0C0}, {"gray", 0x808080},    {"grey", 0x808080},
    {"white", 0xFFFFFF},   {"maroon", 0x800000}, {"red", 0xFF0000},     {"purple", 0x800080},
    {"fuchsia", 0xFF00FF}, {"magenta", 0xFF00FF}, {"green", 0x008000},  {"lime", 0x00FF00},
    {"olive", 0x808000},   {"yellow", 0xFFFF00}, {"navy", 0x000080},    {"blue", 0x0000FF},
    {"teal", 0x008080},    {"aqua", 0x00FFFF},   {"cyan", 0x00FFFF},    {"orange", 0xFFA500},
    {"pink", 0xFFC0CB},    {"brown", 0xA52A2A},  {"gold", 0xFFD700},    {"darkgray", 0xA9A9A9},
    {"darkgrey", 0xA9A9A9}, {"lightgray", 0xD3D3D3}, {"lightgrey", 0xD3D3D3},
};

// Folds the letters of a only, so b must already be in lower case, as the literals and table names
// passed here are.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i] >= 'A' && a[i] <= 'Z' ? char(a[i] - 'A' + 'a') : a[i];
    if (x != b[i]) return false;
  }
  return true;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string_view trim(std::string_view text) {
  while (!text.empty() && NumberScanner::isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && NumberScanner::isSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<platform::Color> parseHex(std::string_view hex) {
  if (hex.size() != 3 && hex.size() != 6) return std::nullopt;
  unsigned value = 0;
  for (char c : hex) {
    int digit = hexDigit(c);
    if (digit < 0) return std::nullopt;
    value = value * 16 + unsigned(digit);
  }
  if (hex.size() == 3) {
    // Multiplying by 17 doubles a hex digit, as 0xF * 17 = 0xFF, so that #f80 gives 0xFF8800.
    unsigned r = (value >> 8) & 0xF, g = (value >> 4) & 0xF, b = value & 0xF;
    value = (r * 17) << 16 | (g * 17) << 8 | (b * 17);
  }
  return platform::Color{value, 1};
}

/** rgb(...) or rgba(...) after the function name. */
std::optional<platform::Color> parseFunction(std::string_view body, bool withAlpha) {
  NumberScanner scanner(body);
  scanner.skipSpaces();
  if (!scanner.consume('(')) return std::nullopt;
  unsigned channels[3] = {};
  double alpha = 1;
  int count = withAlpha ? 4 : 3;
  for (int i = 0; i < count; ++i) {
    if (i > 0) {
      scanner.skipSpaces();
      if (!scanner.consume(',')) return std::nullopt;
    }
    scanner.skipSpaces();
    auto value = scanner.number();
    if (!value) return std::nullopt;
    // The sign is looked for after each number, so one colour may mix plain numbers and
    // percentages.
    bool percent = scanner.consume('%');
    if (i < 3) {
      double channel = percent ? *value * 255 / 100 : *value;
      // Clamping comes before rounding, so the channel fits its 8 bits: 50% is 127.5 and becomes
      // 128, while 300 becomes 255.
      channels[i] = unsigned(std::lround(std::clamp(channel, 0.0, 255.0)));
    } else {
      alpha = std::clamp(percent ? *value / 100 : *value, 0.0, 1.0);
    }
  }
  scanner.skipSpaces();
  if (!scanner.consume(')')) return std::nullopt;
  scanner.skipSpaces();
  // Text left after the closing bracket makes the whole colour invalid.
  if (!scanner.atEnd()) return std::nullopt;
  return platform::Color{channels[0] << 16 | channels[1] << 8 | channels[2], alpha};
}

}  // namespace

std::optional<platform::Color> parseColor(std::string_view text) {
  text = trim(text);
  if (text.empty()) return std::nullopt;
  if (text.front() == '#') return parseHex(text.substr(1));
  // rgba has to be tested before rgb, which it also starts with: the rgb branch would find the "a"
  // where it needs the bracket and refuse the colour.
  if (text.size() > 4 && equalsIgnoringCase(text.substr(0, 4), "rgba")) return parseFunction(text.substr(4), true);
  if (text.size() > 3 && equalsIgnoringCase(text.substr(0, 3), "rgb")) return parseFunction(text.substr(3), false);
  if (equalsIgnoringCase(text, "transparent")) return platform::Color{0, 0};
  for (auto& named : kNamedColors) {
    if (equalsIgnoringCase(text, named.name)) return platform::Color{named.rgb, 1};
  }
  return std::nullopt;
}

}  // namespace platform::doc
