/*
 * A burst is a set of particles that each run through two tweens: emit starts the flight, its
 * completion calls fade, and the end of the fade hands the particle to destroyParticle. Starting a
 * new burst first clears the old one through reset.
 */
#include "core/display/particles/BlastEmitter.h"

#include <cmath>
#include <limits>
#include <memory>

#include "core/display/particles/FireflyFactory.h"
#include "core/utils/RandomSource.h"
#include "platform/tween/Tweens.h"

namespace gr::vop {
namespace {

std::int32_t wholePart(double radius) {
  // A radius that is not finite counts as 0. Large values are held at the limits before the cast,
  // because converting a double outside the integer's range is undefined.
  if (!std::isfinite(radius)) return 0;
  const double whole = std::trunc(radius);
  if (whole >= std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (whole <= std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(whole);
}

}  // namespace

BlastEmitter::BlastEmitter(double radius, std::int32_t count, unsigned color, std::int32_t blur)
    : ParticleEmitter(std::make_shared<FireflyFactory>(radius, color, blur)),
      particleRadius(wholePart(radius)),
      numParticles(count) {}

void BlastEmitter::blast() {
  reset();
  // A count of zero or less leaves the emitter empty after the reset.
  for (std::int32_t i = 0; i < numParticles; ++i) emit();
}

ParticlePtr BlastEmitter::emit() {
  ParticlePtr particle = ParticleEmitter::emit();
  const double r = particleRadius;
  // Separate declarations fix the order of the draws as x, y, duration, so the same random
  // sequence gives the same flight.
  const double u1 = RandomSource::next(), u2 = RandomSource::next(), u3 = RandomSource::next();
  // With r = 10 a draw of 0 gives -60 and a draw of 0.5 gives -10, the starting position; r is the
  // whole part, so a radius of 2.7 scales the flight by 2.
  const double targetX = u1 * 10 * r - 6 * r, targetY = u2 * 10 * r - 6 * r;
  particle->setX(-r);
  particle->setY(-r);
  // The completions hold the emitter and the particle weakly: neither is kept alive for them, and
  // ending the particle (reset, destroy) kills its tweens before they complete.
  std::weak_ptr<BlastEmitter> emitter = self<BlastEmitter>();
  std::weak_ptr<Particle> flying = particle;
  platform::TweenOptions flight;
  flight.onComplete = [emitter, flying] {
    auto owner = emitter.lock();
    auto alive = flying.lock();
    if (owner && alive) owner->fade(alive);
  };
  platform::Tweens::main().to(particle, u3, {.x = targetX, .y = targetY}, std::move(flight));
  return particle;
}

void BlastEmitter::fade(const ParticlePtr& particle) {
  std::weak_ptr<BlastEmitter> emitter = self<BlastEmitter>();
  std::weak_ptr<Particle> fading = particle;
  platform::TweenOptions options;
  options.onComplete = [emitter, fading] {
    auto owner = emitter.lock();
    auto alive = fading.lock();
    if (owner && alive) owner->destroyParticle(alive);
  };
  platform::Tweens::main().to(particle, FADE_DURATION, {.alpha = 0.0}, std::move(options));
}

}  // namespace gr::vop
