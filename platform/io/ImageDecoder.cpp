/*
 * Picks a decoder by the leading bytes and returns its result as it stands, passing on the
 * caller's pixel allowance.
 */
#include "platform/io/ImageDecoder.h"

#include <cstring>

#include "platform/io/JpegDecoder.h"
#include "platform/io/PngDecoder.h"

namespace platform::io {

ImageFormat sniffImageFormat(std::span<const std::uint8_t> bytes) {
  constexpr std::uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  constexpr std::uint8_t kJpeg[] = {0xFF, 0xD8, 0xFF};
  auto startsWith = [bytes](const auto& magic) {
    // The length is compared first, so memcmp does not read past a short span. The arrays arrive
    // by reference, so sizeof gives their full length, 8 or 3 bytes, and not that of a pointer.
    return bytes.size() >= sizeof magic && std::memcmp(bytes.data(), magic, sizeof magic) == 0;
  };
  if (startsWith(kPng)) return ImageFormat::Png;
  if (startsWith(kJpeg)) return ImageFormat::Jpeg;
  return ImageFormat::Unknown;
}

IoResult<BitmapDataPtr> decodeImage(std::span<const std::uint8_t> bytes, std::uint64_t maxPixels) {
  if (bytes.empty()) return IoError{{}, "no data (zero bytes)"};
  switch (sniffImageFormat(bytes)) {
    case ImageFormat::Png:
      return decodePng(bytes, maxPixels);
    case ImageFormat::Jpeg:
      return decodeJpeg(bytes, maxPixels);
    case ImageFormat::Unknown:
      break;
  }
  return IoError{{}, "not a PNG or JPEG image"};
}

}  // namespace platform::io
