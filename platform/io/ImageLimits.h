#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

namespace platform::io {

/** The largest image the decoders will allocate, checked against the declared size first. */
inline constexpr std::uint64_t kMaxImageSide = 16384;
inline constexpr std::uint64_t kMaxImagePixels = 64u << 20;

/** Whether a declared size fits the limits, and a caller's allowance of pixels below them. */
inline bool fitsImageLimits(std::uint64_t width, std::uint64_t height, std::uint64_t maxPixels = kMaxImagePixels) {
  return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
         width * height <= kMaxImagePixels && width * height <= maxPixels;
}

/** The reason given for a declared size that fitsImageLimits refuses. */
inline std::string imageSizeRefusal(std::uint64_t width, std::uint64_t height, std::uint64_t maxPixels = kMaxImagePixels) {
  if (width == 0 || height == 0) return "an image without pixels (" + std::to_string(width) + "x" + std::to_string(height) + ")";
  return "image too large (" + std::to_string(width) + "x" + std::to_string(height) + "; at most " +
         std::to_string(kMaxImageSide) + " a side and " + std::to_string(std::min(maxPixels, kMaxImagePixels)) +
         " pixels)";
}

}  // namespace platform::io
