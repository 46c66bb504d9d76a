#pragma once

#include <cstdint>
#include <span>

#include "platform/display/BitmapData.h"
#include "platform/io/ImageLimits.h"
#include "platform/io/IoResult.h"

namespace platform::io {

/** Decodes a whole PNG file held in memory to premultiplied ARGB; an error for corrupt,
 *  truncated or oversized data, or more pixels than maxPixels (the size is checked before anything
 *  is allocated). */
IoResult<BitmapDataPtr> decodePng(std::span<const std::uint8_t> bytes, std::uint64_t maxPixels = kMaxImagePixels);

}  // namespace platform::io
