#pragma once

#include <memory>
#include <vector>

#include "core/display/core/CoreMC.h"
#include "core/display/particles/IParticleFactory.h"
#include "core/display/particles/Particle.h"

namespace gr::vop {

/** A container of the particles its factory makes, in order of emission. Takes no pointer input,
 *  neither itself nor its children. */
class ParticleEmitter : public CoreMC {
 public:
  explicit ParticleEmitter(std::shared_ptr<IParticleFactory> factory);

  /** A new particle from the factory, on top of the emitter's children. */
  virtual ParticlePtr emit();
  /** Removes and destroys every live particle. */
  void reset();
  /** Ends every particle as reset does, then the display base's destroy. */
  void destroy() override;

  /** The live particles, in order of emission. */
  const std::vector<ParticlePtr>& getParticles() const { return particles; }

 protected:
  /** Removes and destroys the particle when it is one of the live ones; otherwise nothing. */
  void destroyParticle(const ParticlePtr& particle);

  std::shared_ptr<IParticleFactory> factory;
  std::vector<ParticlePtr> particles;
};

}  // namespace gr::vop
