#pragma once

#include <cstdint>
#include <string>

struct _cairo_surface;

namespace platform {

/** A picture in memory: premultiplied 32-bit ARGB in native byte order, rows `stride()` bytes
 *  apart, as hosts upload it (SDL's ARGB8888). A new or resized surface is transparent black. */
class RenderSurface {
 public:
  /** Throws std::invalid_argument for a negative side or one beyond 32767 pixels. */
  RenderSurface(int width, int height);
  RenderSurface(RenderSurface&& other) noexcept;
  RenderSurface& operator=(RenderSurface&& other) noexcept;
  ~RenderSurface();

  /** Keeps the pixels when the size is unchanged; otherwise starts transparent. */
  void resize(int width, int height);
  void fill(unsigned rgb, double alpha = 1);

  int width() const { return _width; }
  int height() const { return _height; }
  int stride() const;
  /** The pixel rows, with all drawing finished. */
  const unsigned char* data() const;
  /** The colour at a pixel as straight (not premultiplied) 0xAARRGGBB; throws std::out_of_range
   *  outside the surface. */
  std::uint32_t pixel(int x, int y) const;
  /** Throws std::runtime_error when the file cannot be written. */
  void writePng(const std::string& path) const;

  _cairo_surface* cairoSurface() const { return _surface; }

 private:
  int _width = 0;
  int _height = 0;
  _cairo_surface* _surface = nullptr;
};

}  // namespace platform
