#pragma once

#include "platform/reflect/ClassSpace.h"

namespace tavrin {

/** Defines the exercises the component library offers to every lesson beyond those the book's
 *  pages place: show/hide (Library::SHOW_HIDE, SHOW_HIDE_PART, SHOW_HIDE_ANSWER), find-it
 *  ("tavrin.containers.activities.findit.FindItController", FindItImage, FindItIndicator),
 *  listen-read-choose (Library::LISTEN_READ_CHOOSE, LISTEN_READ_CHOOSE_SENTENCE,
 *  LISTEN_READ_CHOOSE_PAIR), and the sound-button group and the container that waits for the
 *  narration (Library::SOUND_BUTTONS_CONTROLLER, AUDIO_DEPENDENT_CONTAINER). Needs
 *  registerExerciseClasses defined. */
void registerLibraryExerciseClasses(platform::ClassSpace& space = *platform::ClassSpace::application());

}  // namespace tavrin
