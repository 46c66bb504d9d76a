/*
 * Holds a glow's settings, brought into range once in the constructor, so that padding() can use
 * them without checking again.
 */
#include "platform/display/filters/GlowFilter.h"

#include "platform/display/filters/FilterSettings.h"

namespace platform {

GlowFilter::GlowFilter(const Settings& s) : _settings(s) {
  _settings.color = filters::colorRange(s.color);
  _settings.alpha = filters::alphaRange(s.alpha);
  _settings.blurX = filters::blurRange(s.blurX);
  _settings.blurY = filters::blurRange(s.blurY);
  _settings.strength = filters::strengthRange(s.strength);
  _settings.quality = filters::qualityRange(s.quality);
}

double GlowFilter::padding() const {
  if (_settings.inner) return 0;
  // The wider axis serves both: blurs of 6 and 10 at quality 2 reach 6 and 10, so the padding is
  // 10.
  return std::max(filters::blurReach(_settings.blurX, _settings.quality),
                  filters::blurReach(_settings.blurY, _settings.quality));
}

}  // namespace platform
