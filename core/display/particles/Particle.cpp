/*
 * Destroying a particle stops its motion first, then lets go of the image it was moving.
 */
#include "core/display/particles/Particle.h"

#include "platform/tween/Tweens.h"

namespace gr::vop {

Particle::Particle(platform::BitmapDataPtr image) : platform::Bitmap(std::move(image), true) {}

void Particle::destroy() {
  platform::Tweens::main().killTweensOf(this);
  setBitmapData(nullptr);
}

}  // namespace gr::vop
