#pragma once

#include <cstdint>
#include <span>

#include "platform/display/BitmapData.h"
#include "platform/io/ImageLimits.h"
#include "platform/io/IoResult.h"

namespace platform::io {

enum class ImageFormat { Unknown, Png, Jpeg };

/** The format the leading magic bytes name; a file's name plays no part. */
ImageFormat sniffImageFormat(std::span<const std::uint8_t> bytes);

/** Decodes PNG or JPEG bytes, chosen by their magic bytes; an error (with an empty path) for
 *  empty, unknown, corrupt, truncated or oversized data, or more pixels than maxPixels. Reports
 *  nothing. */
IoResult<BitmapDataPtr> decodeImage(std::span<const std::uint8_t> bytes, std::uint64_t maxPixels = kMaxImagePixels);

}  // namespace platform::io
