#pragma once

#include "platform/reflect/ClassSpace.h"

namespace tavrin::library {

/** Defines every component class the package holds, by its dotted name, in the space. */
void defineComponentClasses(platform::ClassSpace& space);

}  // namespace tavrin::library
