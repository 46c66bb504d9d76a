#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

/** One 8-bit value per pixel (a coverage, an alpha), rows packed. Resizing keeps the buffer, so a
 *  plane reused frame after frame allocates only when it has to grow. */
class Plane {
 public:
  Plane() = default;
  Plane(int width, int height, std::uint8_t value = 0) { resize(width, height, value); }

  /** The size changes; every value becomes `value`. */
  void resize(int width, int height, std::uint8_t value = 0) {
    _width = std::max(width, 0);
    _height = std::max(height, 0);
    _data.assign(std::size_t(_width) * _height, value);
  }
  /** The size changes; the values are left as they happen to be. */
  void reshape(int width, int height) {
    _width = std::max(width, 0);
    _height = std::max(height, 0);
    if (_data.size() < std::size_t(_width) * _height) _data.resize(std::size_t(_width) * _height);
  }
  void swap(Plane& other) noexcept {
    _data.swap(other._data);
    std::swap(_width, other._width);
    std::swap(_height, other._height);
  }

  int width() const { return _width; }
  int height() const { return _height; }
  std::uint8_t* row(int y) { return _data.data() + std::size_t(y) * _width; }
  const std::uint8_t* row(int y) const { return _data.data() + std::size_t(y) * _width; }
  std::uint8_t& at(int x, int y) { return row(y)[x]; }
  std::uint8_t at(int x, int y) const { return row(y)[x]; }

 private:
  std::vector<std::uint8_t> _data;
  int _width = 0, _height = 0;
};

}  // namespace platform
