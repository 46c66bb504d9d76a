/*
 * Registers the toolkit's core interfaces and classes by name, with CoreMC defined ahead of
 * Graphic, which names it as its base.
 */
#include "core/CoreClasses.h"

#include "core/display/core/CoreMC.h"
#include "core/display/core/Graphic.h"
#include "core/utils/AbstractClassEnforcer.h"

namespace gr::vop {

void defineCoreClasses(platform::ClassSpace& space) {
  space.define("gr.vop.interfaces.ICoreMC");
  space.define("gr.vop.interfaces.IButton");
  space.define("gr.vop.display.behaviours.IAnimatable");

  space.define<CoreMC>("gr.vop.display.core.CoreMC").factory(AbstractClassEnforcer::refusingFactory());
  space.define<Graphic>("gr.vop.display.core.Graphic").base("gr.vop.display.core.CoreMC");
}

}  // namespace gr::vop
