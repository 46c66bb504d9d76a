#pragma once

#include "core/display/behaviours/Animation.h"

namespace gr::vop {

/** No animation: no owner, in and out do nothing and never complete, reset does nothing. */
class AnimationNone : public Animation {
 public:
  AnimationNone();
};

}  // namespace gr::vop
