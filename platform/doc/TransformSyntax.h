#pragma once

#include <optional>
#include <string_view>

#include "platform/base/Geometry.h"

namespace platform::doc {

/** An SVG transform list (matrix, translate, scale, rotate with an optional centre, skewX, skewY),
 *  composed so that the leftmost applies last. Nothing when the list is malformed; an empty list is
 *  the identity. */
std::optional<Matrix> parseTransform(std::string_view text);

}  // namespace platform::doc
