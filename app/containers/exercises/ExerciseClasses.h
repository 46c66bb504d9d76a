#pragma once

#include "platform/reflect/ClassSpace.h"

namespace tavrin {

/** Defines the exercise contracts ("tavrin.interfaces.ISolvable", IExerciseDelegate,
 *  IColorButton), the exercise base with its params (isMute, isAudioPlayerDependent,
 *  soundOnComplete, soundOnSolutionPress) and the question's completion mark. Needs the book
 *  framework's classes and the display components (registerDisplayComponentClasses) defined. */
void registerExerciseClasses(platform::ClassSpace& space = *platform::ClassSpace::application());

}  // namespace tavrin
