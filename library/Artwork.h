#pragma once

#include <string_view>

namespace tavrin::library {

/** The bytes of library.svg, the package's artwork document, as they were when the package was built. */
std::string_view artworkDocument();

}  // namespace tavrin::library
