#pragma once

#include "platform/display/Graphics.h"
#include "platform/doc/Document.h"
#include "platform/doc/Element.h"

namespace platform::loader {

/** Draws a drawn element (path, rect, circle, ellipse, line, polyline, polygon) into the graphics:
 *  its fill first, then its stroke, as SVG paints them. */
void drawElement(Graphics& graphics, const doc::Element& element, const doc::Document& document);

}  // namespace platform::loader
