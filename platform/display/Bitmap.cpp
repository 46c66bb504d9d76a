/*
 * Presents a bitmap's pixel size as the content box and invalidates when data or smoothing
 * changes. Hits are tested against the whole box, so transparent pixels count; without data
 * nothing hits.
 */
#include "platform/display/Bitmap.h"

namespace platform {

Bitmap::Bitmap(BitmapDataPtr data, bool smoothing) : _data(std::move(data)), _smoothing(smoothing) {}

void Bitmap::setBitmapData(BitmapDataPtr data) {
  _data = std::move(data);
  invalidate();
}

void Bitmap::setSmoothing(bool v) {
  if (v == _smoothing) return;
  _smoothing = v;
  invalidate();
}

Rectangle Bitmap::contentBounds() const {
  if (!_data) return {};
  return {0, 0, double(_data->width()), double(_data->height())};
}

bool Bitmap::hitsContent(Point local) const { return contentBounds().contains(local.x, local.y); }

}  // namespace platform
