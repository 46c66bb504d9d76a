#pragma once

#include "platform/reflect/ClassSpace.h"

namespace tavrin {

/** Defines the colouring exercises' classes under their Library constants (COLOR_BUTTON,
 *  COLOR_BUTTON_WITH_CONTENT, COLOR_PALETTE, COLORABLE_OBJECT, COLORABLE_OBJECT_WITH_ID,
 *  COLOR_EXERCISE, COLOR_EXERCISE_WITH_ID, COLOR_EXERCISE_WITH_SOLUTION) with their params. Needs
 *  the exercise classes (registerExerciseClasses) defined. */
void registerColorClasses(platform::ClassSpace& space = *platform::ClassSpace::application());

}  // namespace tavrin
