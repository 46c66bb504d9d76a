#pragma once

#include <cstdint>

#include "core/display/particles/ParticleEmitter.h"

namespace gr::vop {

/** A burst of soft firefly discs thrown outwards from the emitter's origin: each flies to a random
 *  point for a random time under a second, fades out in 0.3 s and is gone. */
class BlastEmitter : public ParticleEmitter {
 public:
  static constexpr double FADE_DURATION = 0.3;

  /** colour 0 gives every particle a random colour of its own. */
  explicit BlastEmitter(double radius, std::int32_t count = 100, unsigned color = 0, std::int32_t blur = 0);

  /** Ends the particles of an earlier burst at once, then emits numParticles new ones. */
  void blast();
  /** A particle centred on the origin, flying to its target (its top-left corner within
   *  -6r .. 4r on each axis) with an exponential ease-out, then fading; returns it. */
  ParticlePtr emit() override;

  /** The radius cut to its whole part. */
  std::int32_t getParticleRadius() const { return particleRadius; }
  std::int32_t getNumParticles() const { return numParticles; }

 private:
  /** Fades the particle out, then destroys it, unless it ended before. */
  void fade(const ParticlePtr& particle);

  std::int32_t particleRadius;
  std::int32_t numParticles;
};

}  // namespace gr::vop
