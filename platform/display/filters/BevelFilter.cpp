/*
 * Normalises the bevel settings once, at construction, so that padding() can compute from the
 * stored values without checking them again.
 */
#include "platform/display/filters/BevelFilter.h"

#include "platform/display/filters/FilterSettings.h"

namespace platform {

// The initial copy carries over type and knockout, which need no range check; the numeric fields
// are then replaced one by one.
BevelFilter::BevelFilter(const Settings& s) : _settings(s) {
  _settings.distance = filters::finite(s.distance, "distance");
  _settings.angle = filters::finite(s.angle, "angle");
  _settings.highlightColor = filters::colorRange(s.highlightColor);
  _settings.highlightAlpha = filters::alphaRange(s.highlightAlpha);
  _settings.shadowColor = filters::colorRange(s.shadowColor);
  _settings.shadowAlpha = filters::alphaRange(s.shadowAlpha);
  _settings.blurX = filters::blurRange(s.blurX);
  _settings.blurY = filters::blurRange(s.blurY);
  _settings.strength = filters::strengthRange(s.strength);
  _settings.quality = filters::qualityRange(s.quality);
}

// The distance may be negative, hence its absolute value; the larger blur reach serves both axes.
double BevelFilter::padding() const {
  return std::abs(_settings.distance) + std::max(filters::blurReach(_settings.blurX, _settings.quality),
                                                 filters::blurReach(_settings.blurY, _settings.quality));
}

}  // namespace platform
