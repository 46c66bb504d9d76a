/*
 * Decodes each picture file once and hands the result to the bitmaps that asked for it. The first
 * show of a file posts decode, requests made while it is loading wait in the same entry, and later
 * ones are posted with the stored data. decode counts each picture's pixels against one allowance
 * for the whole object.
 */
#include "platform/loader/ModuleImages.h"

#include <string>

#include "platform/base/Diagnostics.h"
#include "platform/io/ImageRequest.h"
#include "platform/time/Loop.h"

namespace platform::loader {

void ModuleImages::show(const std::filesystem::path& file, const std::shared_ptr<Bitmap>& bitmap, Shown shown) {
  auto [it, added] = _entries.try_emplace(file);
  Entry& entry = it->second;
  switch (entry.state) {
    case Entry::State::Loaded:
      // Still on a later turn, as for the first placement: the caller places the bitmap first.
      Loop::main().post([weak = std::weak_ptr<Bitmap>(bitmap), shown = std::move(shown), data = entry.data] {
        if (auto target = weak.lock()) shown(*target, data);
      }, bitmap);
      return;
    case Entry::State::Failed:
      return;
    case Entry::State::Loading:
      entry.waiting.push_back({bitmap, std::move(shown)});
      break;
  }
  // Only the request that created the entry posts decode, so a file is never decoded twice.
  if (!added) return;
  std::weak_ptr<ModuleImages> weak = weak_from_this();
  Loop::main().post([weak, file] {
    if (auto self = weak.lock()) self->decode(file);
  });
}

void ModuleImages::decode(const std::filesystem::path& file) {
  auto it = _entries.find(file);
  if (it == _entries.end()) return;
  Entry& entry = it->second;
  // With an allowance of 100 pixels and 30 held, the next picture may take 70.
  std::uint64_t left = _maxPixels - _pixels;
  auto image = io::loadImage(file, left);
  // Taken out of the entry so that a failure drops the callbacks uncalled when this returns.
  std::vector<Waiting> waiting = std::move(entry.waiting);
  entry.waiting.clear();
  if (!image) {
    entry.state = Entry::State::Failed;
    std::string reason = image.error().text();
    bool tooLarge = image.error().reason.rfind("image too large", 0) == 0;
    // With more left than a single image may have, the allowance was not the cause and is not
    // mentioned.
    if (tooLarge && left < io::kMaxImagePixels) {
      reason += " (the module's pictures hold at most " + std::to_string(_maxPixels) + " pixels in all)";
    }
    report("Image load failed: " + reason);
    return;
  }
  entry.state = Entry::State::Loaded;
  entry.data = std::move(image.value());
  _pixels += std::uint64_t(entry.data->width()) * std::uint64_t(entry.data->height());
  for (auto& wait : waiting) {
    if (auto bitmap = wait.bitmap.lock()) wait.shown(*bitmap, entry.data);
  }
}

}  // namespace platform::loader
