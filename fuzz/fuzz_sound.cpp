// Feeds arbitrary bytes to the MP3 decoder: it must give a sound or an error, never crash or hang.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/sound/Mp3Decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One decoder for the whole run, as the application reuses it.
  static platform::Mp3Decoder decoder;
  auto result = decoder.decode(std::span(data, size));
  if (!result && result.error.empty()) __builtin_trap();
  return 0;
}
