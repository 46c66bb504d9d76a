#pragma once

// Inside the renderer only.
#include <cairo.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"

namespace platform {

/** A bitmap's pixels as they were when drawn, so a later change to them can be noticed. */
struct BitmapUse {
  std::weak_ptr<const BitmapData> data;
  std::uint64_t revision = 0;

  /** True while the pixels are still the drawn ones (or the bitmap is gone). */
  bool isCurrent() const {
    auto d = data.lock();
    return !d || d->revision() == revision;
  }
};

/** The cairo patterns behind gradients and bitmaps, kept from frame to frame while their sources
 *  live, so that a steady frame allocates nothing. Bitmap surfaces share the BitmapData's pixels. */
class PaintCache {
 public:
  PaintCache() = default;
  PaintCache(const PaintCache&) = delete;
  PaintCache& operator=(const PaintCache&) = delete;
  ~PaintCache();

  /** The gradient with every stop's alpha multiplied by `alpha`, or null when it draws nothing
   *  (no stops, or a singular matrix). Owned by the cache. */
  cairo_pattern_t* gradient(const std::shared_ptr<const Gradient>& gradient, double alpha);
  /** A surface pattern over the bitmap's pixels, or null for an empty bitmap. Owned by the cache;
   *  the caller sets its filter, extend and matrix. Each call is logged as a use of the pixels. */
  cairo_pattern_t* bitmap(const std::shared_ptr<const BitmapData>& data);

  /** Uses of bitmaps are appended to every log pushed here until it is popped. */
  void pushLog(std::vector<BitmapUse>* log) { _logs.push_back(log); }
  void popLog() { _logs.pop_back(); }
  /** Logs earlier uses again (a cached picture that is drawn holds those bitmaps). */
  void logUses(const std::vector<BitmapUse>& uses);

  /** Drops the patterns whose gradient or bitmap no longer exists. */
  void sweep();

 private:
  struct GradientEntry {
    std::weak_ptr<const Gradient> source;
    double alpha = 1;
    cairo_pattern_t* pattern = nullptr;
  };
  struct BitmapEntry {
    std::weak_ptr<const BitmapData> source;
    std::uint64_t revision = 0;
    cairo_surface_t* surface = nullptr;
    cairo_pattern_t* pattern = nullptr;
  };
  static void release(GradientEntry& e);
  static void release(BitmapEntry& e);

  std::unordered_map<const Gradient*, GradientEntry> _gradients;
  std::unordered_map<const BitmapData*, BitmapEntry> _bitmaps;
  std::vector<std::vector<BitmapUse>*> _logs;
};

}  // namespace platform
