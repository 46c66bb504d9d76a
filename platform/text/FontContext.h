#pragma once

#include <pango/pango.h>

namespace platform::text {

/** The context every text layout is made in: the pinned fonts, no hinting, unrounded glyph
 *  positions, so that metrics do not depend on the scale the text is drawn at. */
PangoContext* fontContext();

}  // namespace platform::text
