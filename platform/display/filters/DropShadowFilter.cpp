/*
 * Brings a drop shadow's numbers into range when it is built and works out how far the shadow can
 * reach past the object. The flags are kept as given.
 */
#include "platform/display/filters/DropShadowFilter.h"

#include "platform/display/filters/FilterSettings.h"

namespace platform {

DropShadowFilter::DropShadowFilter(const Settings& s) : _settings(s) {
  _settings.distance = filters::finite(s.distance, "distance");
  _settings.angle = filters::finite(s.angle, "angle");
  _settings.color = filters::colorRange(s.color);
  _settings.alpha = filters::alphaRange(s.alpha);
  _settings.blurX = filters::blurRange(s.blurX);
  _settings.blurY = filters::blurRange(s.blurY);
  _settings.strength = filters::strengthRange(s.strength);
  _settings.quality = filters::qualityRange(s.quality);
}

double DropShadowFilter::padding() const {
  if (_settings.inner) return 0;
  // The distance counts in full whatever the angle, so the result covers every direction: the
  // defaults give 4 + 1 * 4 / 2 = 6.
  return std::abs(_settings.distance) + std::max(filters::blurReach(_settings.blurX, _settings.quality),
                                                 filters::blurReach(_settings.blurY, _settings.quality));
}

}  // namespace platform
