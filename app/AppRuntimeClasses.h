#pragma once

#include "platform/reflect/ClassSpace.h"

namespace tavrin {

/** The class of the component library's root object (Library). */
inline constexpr const char* LIBRARY_CLASS = "tavrin.library.Library";

/** Defines the runtime's classes in the space (the application's by default) by their qualified
 *  names, so that documents and the registry can name them: the book runtime's
 *  (gr::vop::zerva::defineBookRuntimeClasses), the library's root object Library
 *  ("tavrin.library.Library"), which becomes the root object of the library package, and the
 *  props ("tavrin.props.BrenlowProps", "tavrin.props.SWFProps"). The toolkit's and the book
 *  framework's own classes come from gr::vop::defineCoreClasses and
 *  gr::vop::zerva::defineBookClasses. The application calls this once, at start-up. */
void registerRuntimeClasses(platform::ClassSpace& space = *platform::ClassSpace::application());

}  // namespace tavrin
