/*
 * Stored settings are turned into a new particle on request, with 0 standing for a colour drawn
 * afresh each time.
 */
#include "core/display/particles/FireflyFactory.h"

#include <cmath>

#include "core/display/particles/FireflyParticle.h"
#include "core/utils/RandomSource.h"

namespace gr::vop {

FireflyFactory::FireflyFactory(double radius, unsigned color, std::int32_t blur)
    : radius(radius), color(color), blur(blur) {}

std::shared_ptr<Particle> FireflyFactory::getParticle() {
  unsigned particleColor = color;
  // A draw of 0.5 gives 8388607, or 0x7FFFFF. The result goes into a local, so the stored 0 keeps
  // asking for new colours.
  if (particleColor == 0) particleColor = static_cast<unsigned>(std::floor(RandomSource::next() * 0xFFFFFF));
  return std::make_shared<FireflyParticle>(radius, particleColor, blur);
}

}  // namespace gr::vop
