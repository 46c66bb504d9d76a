#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace platform {

/** Shows a BitmapData at its pixel size in its own space. */
class Bitmap : public DisplayObject {
 public:
  explicit Bitmap(BitmapDataPtr data = nullptr, bool smoothing = true);

  const BitmapDataPtr& bitmapData() const { return _data; }
  void setBitmapData(BitmapDataPtr data);
  bool smoothing() const { return _smoothing; }
  void setSmoothing(bool v);

  Rectangle contentBounds() const override;
  bool hitsContent(Point local) const override;

 private:
  BitmapDataPtr _data;
  bool _smoothing;
};

using BitmapPtr = std::shared_ptr<Bitmap>;

}  // namespace platform
