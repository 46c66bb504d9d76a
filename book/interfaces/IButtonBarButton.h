#pragma once

#include "core/display/behaviours/IAnimatable.h"
#include "core/interfaces/IButton.h"

namespace gr::vop::zerva {

/** A button of the bar. */
class IButtonBarButton : public virtual IAnimatable, public virtual IButton {};

}  // namespace gr::vop::zerva
