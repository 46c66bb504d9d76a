#pragma once

#include "platform/reflect/ClassSpace.h"

namespace tavrin {

/** Defines the word search: the book framework's cell, grid (Library::CRYPTEX_GRID) and generic
 *  word search, and the book's word search with its solution button (Library::CRYPTEX). Needs the
 *  book framework's classes and the display components defined. */
void registerWordSearchClasses(platform::ClassSpace& space = *platform::ClassSpace::application());

}  // namespace tavrin
