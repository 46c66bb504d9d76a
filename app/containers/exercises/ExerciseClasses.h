#pragma once

#include "platform/reflect/ClassSpace.h"

namespace tavrin {

/** Defines the exercise contracts ("tavrin.interfaces.ISolvable", IExerciseDelegate,
 *  IColorButton), the exercise base with its params (isMute, isAudioPlayerDependent,
 *  soundOnComplete, soundOnSolutionPress), the question's completion mark, the tap exercise
 *  (Library::TAP_TAP, TAP_ANSWER, TAP_ANSWER_WITH_SOUND, TAP_SLOT) and the multiple choice
 *  (Library::MCHOICE_EXERCISE, MCHOICE_SENTENCE, MCHOICE). Needs the book framework's classes and
 *  the display components (registerDisplayComponentClasses) defined. */
void registerExerciseClasses(platform::ClassSpace& space = *platform::ClassSpace::application());

}  // namespace tavrin
