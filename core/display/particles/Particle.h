#pragma once

#include <memory>

#include "platform/display/Bitmap.h"

namespace gr::vop {

/** A particle: a bitmap image in the display tree. */
class Particle : public platform::Bitmap {
 public:
  explicit Particle(platform::BitmapDataPtr image = nullptr);

  virtual void update() {}
  /** Stops the particle's tweens, without their completions, and releases its image. */
  virtual void destroy();
};

using ParticlePtr = std::shared_ptr<Particle>;

}  // namespace gr::vop
