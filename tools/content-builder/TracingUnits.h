#pragma once

#include <optional>
#include <string>

#include "tools/content-builder/Declarations.h"

namespace tavrin::content {

/** How far a consecutive stroke may start from where the stroke before it ends: it goes on with the
 *  finger still down, so it starts under it. */
inline constexpr double kConsecutiveGap = 5;

/** The strokes of a traceable figure: each start marker within its touch radius of its guide's first
 *  point, and each consecutive stroke starting where the stroke before it ends. */
void checkFigureStrokes(const DeclarationView& view, const Report& report);

/** The declaration kinds the activities of a tracing unit declare together, or nothing for a unit
 *  that does not trace. */
std::optional<int> tracingKindsOfUnit(int unit);

/** Why the activities of a whole unit, declaring kinds kinds together, do not make up the unit's
 *  table; nothing when they do. */
std::optional<std::string> unitKindsMismatch(int unit, int kinds);

}  // namespace tavrin::content
