#pragma once

#include <optional>
#include <string_view>

#include "platform/base/Geometry.h"

namespace platform::doc {

/** A CSS colour as SVG documents write it: #rgb, #rrggbb, rgb(r, g, b) and rgba(r, g, b, a) with
 *  numbers or percentages, the basic colour names and "transparent". Nothing for anything else
 *  ("none" is a paint, not a colour). */
std::optional<platform::Color> parseColor(std::string_view text);

}  // namespace platform::doc
