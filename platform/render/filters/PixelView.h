#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

/** Premultiplied 32-bit pixels (0xAARRGGBB in native order) owned elsewhere, `stride` bytes a row. */
struct PixelView {
  unsigned char* data = nullptr;
  int width = 0;
  int height = 0;
  std::ptrdiff_t stride = 0;

  bool isEmpty() const { return !data || width <= 0 || height <= 0; }
  std::uint32_t* row(int y) const { return reinterpret_cast<std::uint32_t*>(data + y * stride); }
};

}  // namespace platform
