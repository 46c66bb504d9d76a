/*
 * Joins reading and decoding into one step that stops at the first failure. requestImage runs that
 * step in a single main loop task, so a large picture occupies the loop until it is decoded.
 */
#include "platform/io/ImageRequest.h"

#include <stdexcept>

#include "platform/base/Diagnostics.h"
#include "platform/io/FileRequest.h"
#include "platform/io/ImageDecoder.h"
#include "platform/time/Loop.h"

namespace platform::io {
IoResult<BitmapDataPtr> loadImage(const std::filesystem::path& path, std::uint64_t maxPixels) {
  auto bytes = readFile(path);
  if (!bytes) return bytes.error();
  auto image = decodeImage(bytes.value(), maxPixels);
  // The decoder's error has an empty path, so only its reason is kept and the path is added for
  // text() to show.
  if (!image) return IoError{path, image.error().reason};
  return image;
}

void requestImage(const std::filesystem::path& path, std::function<void(BitmapDataPtr)> onComplete,
                  std::function<void(const IoError&)> onError, WeakObject owner) {
  if (!onComplete) throw std::invalid_argument("An image request needs a completion callback.");
  Loop::main().post(
      [path, onComplete = std::move(onComplete), onError = std::move(onError)] {
        // No allowance is passed, so kMaxImagePixels applies.
        auto image = loadImage(path);
        if (image) {
          onComplete(std::move(image.value()));
          return;
        }
        report("Image load failed: " + image.error().text());
        if (onError) onError(image.error());
      },
      std::move(owner));
}

}  // namespace platform::io
