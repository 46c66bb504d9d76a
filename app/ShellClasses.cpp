/*
 * Defines the main application and master container classes in one class space, each under the
 * CLASS_NAME its C++ type declares. Base names link them into two chains, both starting at
 * CoreSWF, with each base defined here ahead of the class that extends it.
 */
#include "app/ShellClasses.h"

#include "app/Tavrin.h"
#include "app/containers/DruvelaMasterContainer.h"
#include "book/containers/MasterContainer.h"
#include "book/swf/MainSWF.h"
#include "core/utils/AbstractClassEnforcer.h"

namespace tavrin {

using gr::vop::zerva::MainSWF;
using gr::vop::zerva::MasterContainer;

void registerShellClasses(platform::ClassSpace& space) {
  constexpr const char* CORE_SWF = "gr.vop.zerva.swf.CoreSWF";
  constexpr const char* MASTER_CONTAINER_INTERFACE = "gr.vop.zerva.interfaces.IMasterContainer";
  space.define(MASTER_CONTAINER_INTERFACE);
  // The refusing factory keeps MainSWF from being made by name; it is there as the base of Tavrin.
  space.define<MainSWF>(MainSWF::CLASS_NAME)
      .base(CORE_SWF)
      .implements("gr.vop.zerva.interfaces.IMainApplication")
      .implements("gr.vop.display.video.IVideoObserver")
      .factory(gr::vop::AbstractClassEnforcer::refusingFactory());
  space.define<Tavrin>(Tavrin::CLASS_NAME).base(MainSWF::CLASS_NAME);
  // The factory goes through create, the path Tavrin::initControls also takes, instead of
  // constructing the object directly.
  space.define<MasterContainer>(MasterContainer::CLASS_NAME)
      .base(CORE_SWF)
      .implements(MASTER_CONTAINER_INTERFACE)
      .factory([] { return platform::ObjectPtr(MasterContainer::create<MasterContainer>()); });
  space.define<DruvelaMasterContainer>(DruvelaMasterContainer::CLASS_NAME)
      .base(MasterContainer::CLASS_NAME)
      .factory([] { return platform::ObjectPtr(MasterContainer::create<DruvelaMasterContainer>()); });
}

}  // namespace tavrin
