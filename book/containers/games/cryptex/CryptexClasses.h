#pragma once

#include "platform/reflect/ClassSpace.h"

namespace gr::vop::zerva {

/** Defines the generic word search: its cell (linked to the library's drawing of the same name),
 *  its grid (param settings) and the abstract word search (params words and lineProps). */
void defineCryptexClasses(platform::ClassSpace& space);

}  // namespace gr::vop::zerva
