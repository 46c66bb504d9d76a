/*
 * Decodes UTF-8 strictly: one malformed sequence rejects the whole text, while empty text gives an
 * empty list.
 */
#include "host/Utf8.h"

namespace platform::host {

std::optional<std::vector<std::uint32_t>> decodeUtf8(std::string_view text) {
  static constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  std::vector<std::uint32_t> out;
  std::size_t i = 0;
  while (i < text.size()) {
    auto b = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = b(i);
    // The lead byte's high bits give the length; 0 marks a stray continuation byte or an
    // impossible lead. For C3 A9 the length is 2, and 0x03 followed by 0x29 makes U+00E9.
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) return std::nullopt;
    std::uint32_t cp = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
    for (std::size_t k = 1; k < length; ++k) {
      if ((b(i + k) >> 6) != 0x2) return std::nullopt;
      cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // C0 80 decodes to 0, below the 0x80 that two bytes must reach, so it is refused as overlong.
    if (cp < kSmallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    out.push_back(cp);
    i += length;
  }
  return out;
}

}  // namespace platform::host
