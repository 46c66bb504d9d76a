/*
 * Gathers the package's component classes into one class space: Sample is defined right here, the
 * others through one registration function per family.
 */
#include "library/ComponentClasses.h"

#include "app/containers/activities/interactivetrace/InteractiveTraceClasses.h"
#include "app/containers/activities/tracing/LetterWritingClasses.h"
#include "app/containers/exercises/ExerciseClasses.h"
#include "app/containers/exercises/LibraryExerciseClasses.h"
#include "app/containers/exercises/color/ColorClasses.h"
#include "app/containers/exercises/crossword/CrosswordClasses.h"
#include "app/containers/exercises/cryptex/WordSearchClasses.h"
#include "app/containers/menus/MenuClasses.h"
#include "app/display/ButtonBarClasses.h"
#include "app/display/DisplayComponentClasses.h"
#include "app/display/KeyboardClasses.h"
#include "app/display/TitlebarClasses.h"
#include "app/display/VideoClasses.h"
#include "app/display/audioplayer/AudioPlayerClasses.h"
#include "library/display/Sample.h"

namespace tavrin::library {

// The package's entry point calls this before it builds the artwork document, since a symbol is
// only linked to a class that is already defined. A new family of components therefore needs its
// call in this function.
void defineComponentClasses(platform::ClassSpace& space) {
  // The properties tie names to setters, so setting "selected" by name runs setSelected() and
  // moves the clip to its other frame.
  space.define<display::Sample>("tavrin.display.Sample")
      .property("selected", &display::Sample::setSelected)
      .property("caption", &display::Sample::setCaption);
  // The book's components: their code is in the book's shared library, their artwork in this
  // package's document.
  registerDisplayComponentClasses(space);
  registerTitlebarClasses(space);
  registerAudioPlayerClasses(space);
  registerVideoClasses(space);
  registerKeyboardClasses(space);
  registerButtonBarClasses(space);
  registerMenuClasses(space);
  registerInteractiveTraceClasses(space);
  registerExerciseClasses(space);
  registerLibraryExerciseClasses(space);
  registerColorClasses(space);
  registerLetterWritingClasses(space);
  registerWordSearchClasses(space);
  registerCrosswordClasses(space);
}

}  // namespace tavrin::library
