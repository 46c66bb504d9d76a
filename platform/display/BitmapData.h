#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

/** Pixels in premultiplied 32-bit ARGB, row by row, stride = width * 4. */
class BitmapData {
 public:
  BitmapData(int width, int height, std::uint32_t fill = 0);

  int width() const { return _width; }
  int height() const { return _height; }
  std::uint32_t* pixels() { return _pixels.data(); }
  const std::uint32_t* pixels() const { return _pixels.data(); }
  std::uint32_t getPixel32(int x, int y) const;
  void setPixel32(int x, int y, std::uint32_t argb);
  void fill(std::uint32_t argb);

  /** Increases with every change, so renderers know when to upload again. */
  std::uint64_t revision() const { return _revision; }
  /** Call after writing pixels directly. */
  void touch() { ++_revision; }

 private:
  int _width;
  int _height;
  std::vector<std::uint32_t> _pixels;
  std::uint64_t _revision = 1;
};

using BitmapDataPtr = std::shared_ptr<BitmapData>;

}  // namespace platform
