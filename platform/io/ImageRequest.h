#pragma once

#include <filesystem>
#include <cstdint>
#include <functional>

#include "platform/base/Object.h"
#include "platform/display/BitmapData.h"
#include "platform/io/ImageLimits.h"
#include "platform/io/IoError.h"
#include "platform/io/IoResult.h"

namespace platform::io {

/** Reads and decodes a PNG or JPEG file now, with the path in its error; at most maxPixels
 *  pixels are decoded. Reports nothing. */
IoResult<BitmapDataPtr> loadImage(const std::filesystem::path& path, std::uint64_t maxPixels = kMaxImagePixels);

/** Reads and decodes a PNG or JPEG file on a later turn of the main loop, never inside this call,
 *  then calls onComplete with a bitmap of its own, or reports "Image load failed: PATH: reason"
 *  and calls onError (which may be empty). Nothing is read or called once the owner is gone; the
 *  owner is never kept alive. Throws std::invalid_argument without onComplete. */
void requestImage(const std::filesystem::path& path, std::function<void(BitmapDataPtr)> onComplete,
                  std::function<void(const IoError&)> onError = {}, WeakObject owner = {});

}  // namespace platform::io
