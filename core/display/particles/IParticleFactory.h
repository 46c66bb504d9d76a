#pragma once

#include <memory>

namespace gr::vop {

class Particle;

/** Makes the particles of an emitter. */
class IParticleFactory {
 public:
  virtual ~IParticleFactory() = default;

  /** A new particle on every call. */
  virtual std::shared_ptr<Particle> getParticle() = 0;
};

}  // namespace gr::vop
