#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform::host {

/** The code points of well-formed UTF-8 text; nothing for overlong forms, surrogates, values past
 *  U+10FFFF and cut or stray bytes. */
std::optional<std::vector<std::uint32_t>> decodeUtf8(std::string_view text);

}  // namespace platform::host
