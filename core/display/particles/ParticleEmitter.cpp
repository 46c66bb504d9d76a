/*
 * Live particles are kept both in a list and as children of the emitter, and the two ways of
 * ending them, singly or all together, take them out of both before destroying them.
 */
#include "core/display/particles/ParticleEmitter.h"

#include <algorithm>
#include <stdexcept>

namespace gr::vop {

ParticleEmitter::ParticleEmitter(std::shared_ptr<IParticleFactory> factory) : factory(std::move(factory)) {
  // The check reads the member because the parameter of the same name has been moved from.
  if (!this->factory) throw std::invalid_argument("A particle emitter needs a factory.");
  setMouseEnabled(false);
  setMouseChildren(false);
}

ParticlePtr ParticleEmitter::emit() {
  ParticlePtr particle = factory->getParticle();
  particles.push_back(particle);
  addChild(particle);
  return particle;
}

void ParticleEmitter::destroyParticle(const ParticlePtr& particle) {
  auto it = std::find(particles.begin(), particles.end(), particle);
  // A particle that has already been ended is not in the list, so a second call does nothing.
  if (it == particles.end()) return;
  particles.erase(it);
  if (particle->parent() == this) removeChild(particle.get());
  particle->destroy();
}

void ParticleEmitter::reset() {
  // The list is emptied before any particle is ended, so a destroyParticle call made meanwhile
  // finds nothing to end twice.
  std::vector<ParticlePtr> ended = std::move(particles);
  particles.clear();
  for (const auto& particle : ended) {
    if (particle->parent() == this) removeChild(particle.get());
    particle->destroy();
  }
}

void ParticleEmitter::destroy() {
  reset();
  CoreMC::destroy();
}

}  // namespace gr::vop
