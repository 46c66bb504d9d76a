/*
 * Registers the module classes by name, from base to derived, so that each base registered here is
 * defined before the class that names it.
 */
#include "app/swf/ModuleClasses.h"

#include "app/swf/SWF.h"
#include "book/swf/CoreSWF.h"
#include "book/swf/ExternalSWF.h"
#include "core/utils/AbstractClassEnforcer.h"

namespace tavrin {
namespace {

constexpr const char* CORE_MC = "gr.vop.display.core.CoreMC";
constexpr const char* CORE_SWF = "gr.vop.zerva.swf.CoreSWF";
constexpr const char* EXTERNAL_SWF = "gr.vop.zerva.swf.ExternalSWF";

}  // namespace

void registerModuleClasses(platform::ClassSpace& space) {
  using gr::vop::AbstractClassEnforcer;
  // The main application's start-up may have defined the shared base already.
  if (!space.find(CORE_SWF)) {
    // CORE_MC is only named as the base here; it is not defined in this function.
    space.define<gr::vop::zerva::CoreSWF>(CORE_SWF).base(CORE_MC).factory(AbstractClassEnforcer::refusingFactory());
  }
  if (!space.find(EXTERNAL_SWF)) {
    space.define<gr::vop::zerva::ExternalSWF>(EXTERNAL_SWF)
        .base(CORE_SWF)
        .implements("gr.vop.zerva.interfaces.IExternalSWF")
        .implements("gr.vop.zerva.interfaces.IMainApplication")
        .factory(AbstractClassEnforcer::refusingFactory());
  }
  // Unlike the two bases, this definition is made without asking the space first.
  space.define<SWF>(SWF::CLASS_NAME).base(EXTERNAL_SWF);
}

}  // namespace tavrin
