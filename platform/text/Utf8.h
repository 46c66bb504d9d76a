#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::text {

/** Well-formed UTF-8: every byte of a malformed sequence (cut, stray, overlong, a surrogate, past
 *  U+10FFFF) and every NUL becomes U+FFFD; well-formed text comes back unchanged. */
std::string sanitizeUtf8(std::string_view bytes);

/** The byte offset of each code point of well-formed UTF-8, followed by the text's size. */
std::vector<int> charOffsets(std::string_view utf8);

}  // namespace platform::text
