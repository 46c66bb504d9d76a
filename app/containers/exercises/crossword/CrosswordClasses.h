#pragma once

#include "platform/reflect/ClassSpace.h"

namespace tavrin {

/** Defines the crossword: the book framework's cell and number button (linked to the library's
 *  drawings of the same names) and the book's crossword (Library::CROSSWORD, param properties).
 *  Needs the book framework's classes and the display components defined. */
void registerCrosswordClasses(platform::ClassSpace& space = *platform::ClassSpace::application());

}  // namespace tavrin
