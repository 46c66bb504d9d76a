#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/doc/PathCommand.h"

namespace platform::doc {

/** Receives one message per problem found. */
using MessageSink = std::function<void(std::string_view message)>;

/** Arc radii beyond this are taken as this. */
inline constexpr double kMaxArcRadius = 1e6;
/** A path (or a polyline's or polygon's points) keeps its first this many commands. */
inline constexpr std::size_t kMaxPathCommands = 100'000;

/** Path data (M, L, H, V, C, S, Q, T, A, Z, absolute and relative) as absolute commands: H and V
 *  become lines, S and T get their reflected control points, arcs become cubics, and a command after
 *  Z starts with an explicit MoveTo to the subpath's start. On an error the commands before the
 *  faulty segment are kept and the error is reported once; so are the first kMaxPathCommands of a
 *  longer path. */
std::vector<PathCommand> parsePathData(std::string_view d, const MessageSink& onError = {});

/** Appends the elliptical arc from `from` to `to` (SVG endpoint form, rotation in degrees) as cubics;
 *  zero radii give a line, equal endpoints nothing. */
void appendArc(std::vector<PathCommand>& out, Point from, double rx, double ry, double rotationDegrees,
               bool largeArc, bool sweep, Point to);

}  // namespace platform::doc
