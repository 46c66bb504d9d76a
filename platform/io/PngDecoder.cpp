#include "platform/io/PngDecoder.h"

#include <cairo.h>

#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "platform/io/ImageLimits.h"

namespace platform::io {
namespace {

struct SurfaceDestroyer {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDestroyer>;

struct ContextDestroyer {
  void operator()(cairo_t* context) const { cairo_destroy(context); }
};

/** Feeds Cairo's PNG reader from memory; asking past the end is a read error. */
struct MemoryReader {
  std::span<const std::uint8_t> bytes;
  std::size_t at = 0;
  bool ranOut = false;

  static cairo_status_t read(void* closure, unsigned char* data, unsigned int length) {
    auto& self = *static_cast<MemoryReader*>(closure);
    if (self.bytes.size() - self.at < length) {
      self.ranOut = true;
      return CAIRO_STATUS_READ_ERROR;
    }
    std::memcpy(data, self.bytes.data() + self.at, length);
    self.at += length;
    return CAIRO_STATUS_SUCCESS;
  }
};

constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::uint32_t bigEndian32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

IoError failure(std::string reason) { return IoError{{}, std::move(reason)}; }

}  // namespace

IoResult<BitmapDataPtr> decodePng(std::span<const std::uint8_t> bytes, std::uint64_t maxPixels) {
  // The header chunk comes first and declares the size: refuse a huge one before Cairo allocates it.
  constexpr std::size_t kHeaderEnd = 8 + 8 + 8;
  if (bytes.size() < sizeof kSignature || std::memcmp(bytes.data(), kSignature, sizeof kSignature) != 0)
    return failure("not PNG data");
  if (bytes.size() < kHeaderEnd) return failure("truncated PNG header");
  if (bigEndian32(&bytes[8]) != 13 || std::memcmp(&bytes[12], "IHDR", 4) != 0) return failure("corrupt PNG header");
  const std::uint32_t width = bigEndian32(&bytes[16]);
  const std::uint32_t height = bigEndian32(&bytes[20]);
  if (!fitsImageLimits(width, height, maxPixels)) return failure(imageSizeRefusal(width, height, maxPixels));

  MemoryReader reader{bytes};
  Surface decoded(cairo_image_surface_create_from_png_stream(&MemoryReader::read, &reader));
  if (const auto status = cairo_surface_status(decoded.get()); status != CAIRO_STATUS_SUCCESS) {
    if (reader.ranOut) return failure("truncated PNG data");
    // Cairo reports every libpng error as running out of memory; with the size capped, a
    // real shortage is far less likely than damaged data.
    if (status == CAIRO_STATUS_NO_MEMORY) return failure("corrupt PNG data");
    return failure(std::string("corrupt PNG data (") + cairo_status_to_string(status) + ")");
  }
  const int w = cairo_image_surface_get_width(decoded.get());
  const int h = cairo_image_surface_get_height(decoded.get());
  if (w != static_cast<int>(width) || h != static_cast<int>(height)) return failure("corrupt PNG header");

  BitmapDataPtr bitmap;
  try {
    bitmap = std::make_shared<BitmapData>(w, h);
  } catch (const std::bad_alloc&) {
    return failure("out of memory");
  }
  // Painting onto our own pixels turns whatever format Cairo chose (opaque RGB, premultiplied
  // ARGB, deeper formats in later versions) into premultiplied ARGB32, whose stride is width * 4.
  Surface target(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap->pixels()),
                                                     CAIRO_FORMAT_ARGB32, w, h, w * 4));
  {
    std::unique_ptr<cairo_t, ContextDestroyer> context(cairo_create(target.get()));
    cairo_set_operator(context.get(), CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(context.get(), decoded.get(), 0, 0);
    cairo_paint(context.get());
    if (cairo_status(context.get()) != CAIRO_STATUS_SUCCESS) return failure("out of memory");
  }
  cairo_surface_finish(target.get());
  bitmap->touch();
  return bitmap;
}

}  // namespace platform::io
