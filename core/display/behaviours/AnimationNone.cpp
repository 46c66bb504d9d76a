/*
 * Gives the base no owner, so reset finds nothing to stop.
 */
#include "core/display/behaviours/AnimationNone.h"

namespace gr::vop {

AnimationNone::AnimationNone() : Animation(nullptr, 0, {}) {}

}  // namespace gr::vop
