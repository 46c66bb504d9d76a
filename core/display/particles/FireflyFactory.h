#pragma once

#include <cstdint>

#include "core/display/particles/IParticleFactory.h"

namespace gr::vop {

/** Makes firefly particles of one radius and blur, in one colour, or each in a random colour of
 *  its own when the colour is 0. */
class FireflyFactory : public IParticleFactory {
 public:
  FireflyFactory(double radius, unsigned color, std::int32_t blur);

  /** With colour 0, the particle's colour is floor(u * 0xFFFFFF) for a uniform u in [0, 1). */
  std::shared_ptr<Particle> getParticle() override;

  double radius;
  unsigned color;
  std::int32_t blur;
};

}  // namespace gr::vop
