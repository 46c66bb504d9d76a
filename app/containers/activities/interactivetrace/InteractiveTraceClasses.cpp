/*
 * Binds the tracing classes to the names held in Library, so they can be created by name, and
 * exposes the settings that can be assigned by property name. All but the marker and the success
 * animation share ControllerWithPH as their base.
 */
#include "app/containers/activities/interactivetrace/InteractiveTraceClasses.h"

#include "app/containers/activities/interactivetrace/BoundIndicator.h"
#include "app/containers/activities/interactivetrace/TraceObject.h"
#include "app/containers/activities/interactivetrace/TraceObjectSegment.h"
#include "app/containers/activities/interactivetrace/TraceObjectsController.h"
#include "app/containers/activities/interactivetrace/TracePathContainer.h"
#include "app/display/components/GamesAnimation.h"
#include "app/library/Library.h"

namespace tavrin {

void registerInteractiveTraceClasses(platform::ClassSpace& space) {
  constexpr const char* CONTROLLER = "gr.vop.zerva.display.components.ControllerWithPH";
  space.define<TraceObjectsController>(Library::TRACE_OBJECTS_CONTROLLER).base(CONTROLLER);
  // Assigning "sound" goes through setSound; the figure plays that sound once its last stroke is
  // done.
  space.define<TraceObject>(Library::TRACE_OBJECT).base(CONTROLLER).property("sound", &TraceObject::setSound);
  space.define<TraceObjectSegment>(Library::TRACE_OBJECT_SEGMENT)
      .base(CONTROLLER)
      .property("settings", &TraceObjectSegment::setSettings);
  space.define<TracePathContainer>(Library::TRACE_PATH_CONTAINER).base(CONTROLLER);
  space.define<BoundIndicator>(Library::BOUND_INDICATOR).base("gr.vop.zerva.display.components.ComponentWithPH");
  // Extends CoreMC directly, so unlike the others it is not defined as a placeholder component.
  space.define<GamesAnimation>(GamesAnimation::CLASS_NAME).base("gr.vop.display.core.CoreMC");
}

}  // namespace tavrin
