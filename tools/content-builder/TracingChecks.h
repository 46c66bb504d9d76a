#pragma once

#include <vector>

#include "platform/doc/Diagnostic.h"
#include "platform/doc/Document.h"

namespace tavrin::content {

/** The rules of tracing pages: a guide is drawn as it is traced (its shape unmoved, with moves,
 *  straight lines and quadratic curves only) and samples to at least 4 points; a stroke holds its
 *  stroke area first, a guide and two markers. Appends what is wrong as file:line diagnostics. */
void checkTracing(const platform::doc::Document& document, std::vector<platform::doc::Diagnostic>& out);

}  // namespace tavrin::content
