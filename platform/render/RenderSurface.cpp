/*
 * Owns a cairo image surface and gives access to its pixels, either raw or as straight-alpha
 * colours. Creation goes through one checked helper that throws, so the constructor and resize()
 * never keep a surface in an error state. A moved-from object has size 0 x 0 and no surface:
 * fill() then does nothing, data() returns null, pixel() and writePng() throw, and resize() makes
 * it usable again.
 */
#include "platform/render/RenderSurface.h"

#include <cairo.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace platform {
namespace {

constexpr int kMaxSide = 32767;

cairo_surface_t* createSurface(int width, int height) {
  if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide) {
    throw std::invalid_argument("RenderSurface: size " + std::to_string(width) + " x " + std::to_string(height) +
                                " is out of range");
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  // Cairo reports failure through an error surface rather than a null pointer, so the status has
  // to be asked for.
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    std::string why = cairo_status_to_string(cairo_surface_status(surface));
    cairo_surface_destroy(surface);
    throw std::runtime_error("RenderSurface: cannot create a " + std::to_string(width) + " x " +
                             std::to_string(height) + " surface: " + why);
  }
  return surface;
}

}  // namespace

RenderSurface::RenderSurface(int width, int height)
    : _width(width), _height(height), _surface(createSurface(width, height)) {}

RenderSurface::RenderSurface(RenderSurface&& other) noexcept
    : _width(std::exchange(other._width, 0)), _height(std::exchange(other._height, 0)),
      _surface(std::exchange(other._surface, nullptr)) {}

RenderSurface& RenderSurface::operator=(RenderSurface&& other) noexcept {
  if (this != &other) {
    if (_surface) cairo_surface_destroy(_surface);
    _width = std::exchange(other._width, 0);
    _height = std::exchange(other._height, 0);
    _surface = std::exchange(other._surface, nullptr);
  }
  return *this;
}

RenderSurface::~RenderSurface() {
  if (_surface) cairo_surface_destroy(_surface);
}

void RenderSurface::resize(int width, int height) {
  // The surface test matters after a move: a resize to 0 x 0 matches the stored size but must
  // still create a surface.
  if (_surface && width == _width && height == _height) return;
  // The new surface is made first; if that throws, the old one and its size stay as they were.
  // Pixels are not carried over.
  cairo_surface_t* fresh = createSurface(width, height);
  if (_surface) cairo_surface_destroy(_surface);
  _surface = fresh;
  _width = width;
  _height = height;
}

void RenderSurface::fill(unsigned rgb, double alpha) {
  if (!_surface) return;
  cairo_t* cr = cairo_create(_surface);
  // SOURCE replaces the pixels, alpha included; the default operator would blend a translucent
  // colour over the old contents.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha);
  cairo_paint(cr);
  cairo_destroy(cr);
}

int RenderSurface::stride() const { return _surface ? cairo_image_surface_get_stride(_surface) : 0; }

const unsigned char* RenderSurface::data() const {
  if (!_surface) return nullptr;
  // Completes pending drawing before the memory is read, so call data() again after drawing more.
  cairo_surface_flush(_surface);
  return cairo_image_surface_get_data(_surface);
}

// Cairo stores colours premultiplied by alpha; this returns them straight, as 0xAARRGGBB. A stored
// 0x80400000 has alpha 128 and red 64, and (64 * 255 + 64) / 128 = 128, so the result is
// 0x80800000.
std::uint32_t RenderSurface::pixel(int x, int y) const {
  if (!_surface || x < 0 || y < 0 || x >= _width || y >= _height) {
    throw std::out_of_range("RenderSurface::pixel: (" + std::to_string(x) + ", " + std::to_string(y) +
                            ") lies outside the surface");
  }
  const unsigned char* row = data() + static_cast<std::ptrdiff_t>(y) * stride();
  std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
  std::uint32_t a = p >> 24;
  // Full transparency keeps no colour to recover, and the division below needs a non-zero alpha.
  if (a == 0) return 0;
  auto straight = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
  return (a << 24) | (straight((p >> 16) & 0xFF) << 16) | (straight((p >> 8) & 0xFF) << 8) | straight(p & 0xFF);
}

void RenderSurface::writePng(const std::string& path) const {
  if (!_surface) throw std::runtime_error("writePng: the surface is empty");
  cairo_status_t status = cairo_surface_write_to_png(_surface, path.c_str());
  if (status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("writePng: cannot write " + path + ": " + cairo_status_to_string(status));
  }
}

}  // namespace platform
