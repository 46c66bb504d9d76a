/*
 * Stores a pixel grid in one vector, row after row, and raises a revision number on writes. Reads
 * outside the grid give 0, and writes there are dropped without raising the revision.
 */
#include "platform/display/BitmapData.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

namespace {
constexpr int kMaxSide = 16384;
}

// The buffer is sized from the clamped members, which must therefore stay declared before _pixels.
BitmapData::BitmapData(int width, int height, std::uint32_t fill)
    : _width(std::clamp(width, 0, kMaxSide)), _height(std::clamp(height, 0, kMaxSide)),
      _pixels(static_cast<std::size_t>(_width) * _height, fill) {}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
  return _pixels[static_cast<std::size_t>(y) * _width + x];
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return;
  _pixels[static_cast<std::size_t>(y) * _width + x] = argb;
  ++_revision;
}

void BitmapData::fill(std::uint32_t argb) {
  std::fill(_pixels.begin(), _pixels.end(), argb);
  ++_revision;
}

}  // namespace platform
