/*
 * Ties the two letter-writing classes to their library names in the class space, each with its
 * base by name. `sound` is bound straight to a field, `soundOnComplete` goes through a setter.
 */
#include "app/containers/activities/tracing/LetterWritingClasses.h"

#include "app/containers/activities/tracing/AnimatingTrace.h"
#include "app/containers/activities/tracing/LettersTraceController.h"
#include "app/library/Library.h"

namespace tavrin {

void registerLetterWritingClasses(platform::ClassSpace& space) {
  space.define<LettersTraceController>(Library::LETTERS_TRACE_CONTROLLER)
      .base("gr.vop.zerva.display.components.ControllerWithPH")
      .property("sound", &LettersTraceController::sound)
      .property("soundOnComplete", &LettersTraceController::setSoundOnComplete);
  space.define<AnimatingTrace>(Library::ANIMATING_TRACE).base(Library::INTERACTIVE_ANIMATING_MC);
}

}  // namespace tavrin
