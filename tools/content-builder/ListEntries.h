#pragma once

#include "platform/reflect/Value.h"
#include "tools/content-builder/Declarations.h"

namespace tavrin::content {

/** Checks every entry of a per-child list against what its children take (colours, answer, slot or
 *  sentence records); reports at the view's line. The list's length is checked by the caller. */
void checkListEntries(const DeclarationView& view, const ChildList& list, const platform::Value::List& entries,
                      const Report& report);

}  // namespace tavrin::content
