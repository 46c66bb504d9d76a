// Feeds arbitrary bytes to the PNG and JPEG decoders: each must give a bitmap of the declared size
// or an error, never crash, hang or allocate past the image limits.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/io/ImageDecoder.h"
#include "platform/io/ImageLimits.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto result = platform::io::decodeImage(std::span(data, size));
  if (!result) {
    if (result.error().reason.empty()) __builtin_trap();
    return 0;
  }
  const auto& bitmap = *result.value();
  if (!platform::io::fitsImageLimits(bitmap.width(), bitmap.height())) __builtin_trap();
  // Touch the last pixel, so that a short buffer shows up under the address sanitizer.
  volatile std::uint32_t last = bitmap.pixels()[static_cast<std::size_t>(bitmap.width()) * bitmap.height() - 1];
  (void)last;
  return 0;
}
