#pragma once

#include <cstdint>

#include "core/display/particles/Particle.h"

namespace gr::vop {

/** A soft disc of one colour: opaque from the centre out to blur / 255 of the radius, then fading
 *  linearly to transparent at the rim, drawn once into a transparent square of 2 x radius pixels
 *  a side (cut to whole pixels). */
class FireflyParticle : public Particle {
 public:
  /** blur is brought into 0..255. */
  FireflyParticle(double radius, unsigned color, std::int32_t blur);

 private:
  static platform::BitmapDataPtr drawDisc(double radius, unsigned color, std::int32_t blur);
};

}  // namespace gr::vop
