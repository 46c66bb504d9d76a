#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"

namespace platform::loader {

/** The pictures of one module document: each file is read and decoded once, on a later turn, however
 *  many times the document places it, and the module's pictures together hold at most
 *  kMaxModulePixels decoded pixels (or the allowance it is made with). A file that fails, or would go past that, is reported once
 *  ("Image load failed: PATH: reason") and shows nothing wherever it is placed. */
class ModuleImages : public std::enable_shared_from_this<ModuleImages> {
 public:
  /** 64 M pixels (256 MB decoded): one picture at the largest size the decoders take, or some
   *  eighty pictures of the whole design surface. */
  static constexpr std::uint64_t kMaxModulePixels = 64u << 20;

  using Shown = std::function<void(Bitmap&, const BitmapDataPtr&)>;

  explicit ModuleImages(std::uint64_t maxPixels = kMaxModulePixels) : _maxPixels(maxPixels) {}

  /** Calls shown with the bitmap and the file's picture on a later turn, once the file is decoded;
   *  nothing reaches a bitmap that is gone by then. */
  void show(const std::filesystem::path& file, const std::shared_ptr<Bitmap>& bitmap, Shown shown);

  /** The decoded pixels that the module's pictures hold so far. */
  std::uint64_t pixels() const { return _pixels; }

 private:
  struct Waiting {
    std::weak_ptr<Bitmap> bitmap;
    Shown shown;
  };
  struct Entry {
    enum class State { Loading, Loaded, Failed };
    State state = State::Loading;
    BitmapDataPtr data;
    std::vector<Waiting> waiting;
  };
  void decode(const std::filesystem::path& file);

  std::map<std::filesystem::path, Entry> _entries;
  std::uint64_t _maxPixels;
  std::uint64_t _pixels = 0;
};

}  // namespace platform::loader
