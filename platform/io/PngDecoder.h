#pragma once

#include <cstdint>
#include <span>

#include "platform/display/BitmapData.h"
#include "platform/io/IoResult.h"

namespace platform::io {

/** Decodes a whole PNG file held in memory to premultiplied ARGB; an error for corrupt,
 *  truncated or oversized data (the size is checked before anything is allocated). */
IoResult<BitmapDataPtr> decodePng(std::span<const std::uint8_t> bytes);

}  // namespace platform::io
