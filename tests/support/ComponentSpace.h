#pragma once

// The application's class space made afresh with the classes that every placed component stands on.

#include "app/AppRuntimeClasses.h"
#include "app/display/DisplayComponentClasses.h"
#include "book/BookClasses.h"
#include "core/CoreClasses.h"
#include "platform/reflect/ClassSpace.h"

namespace tavrin::testing {

/** Resets the application's class space and defines the toolkit's, the book's, the runtime's and
 *  the display components' classes in it; returns it, for the classes a test adds. */
inline platform::ClassSpace& freshComponentSpace() {
  platform::ClassSpace::resetForTests();
  auto& space = *platform::ClassSpace::application();
  gr::vop::defineCoreClasses(space);
  gr::vop::zerva::defineBookClasses(space);
  registerRuntimeClasses(space);
  registerDisplayComponentClasses(space);
  return space;
}

}  // namespace tavrin::testing
