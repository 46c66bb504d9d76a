#pragma once

#include "platform/reflect/ClassSpace.h"

namespace tavrin {

/** Defines the letter-writing demonstrations: the letter group (Library::LETTERS_TRACE_CONTROLLER,
 *  params sound and soundOnComplete) and the animation that plays once (Library::ANIMATING_TRACE).
 *  Needs the display components (registerDisplayComponentClasses) defined. */
void registerLetterWritingClasses(platform::ClassSpace& space = *platform::ClassSpace::application());

}  // namespace tavrin
