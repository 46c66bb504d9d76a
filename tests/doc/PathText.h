/*
 * Turns path commands into short text, so that tests can compare a whole outline with one readable
 * string.
 */
#pragma once

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/doc/PathCommand.h"

namespace platform::doc::testing {

/** Commands as compact text ("M0,0 L10,10 Q.. C.. Z"), numbers rounded to 3 decimals. */
inline std::string pathText(const std::vector<PathCommand>& commands) {
  auto number = [](double v) {
    double rounded = std::round(v * 1000) / 1000;
    // A value such as -0.0004 rounds to negative zero, which compares equal to 0 but would print
    // with its sign.
    if (rounded == 0) rounded = 0;  // no "-0"
    char buffer[32];
    // %g drops trailing zeros but keeps six significant digits, so 1234.567 prints as 1234.57.
    std::snprintf(buffer, sizeof buffer, "%g", rounded);
    return std::string(buffer);
  };
  std::string out;
  for (auto& command : commands) {
    if (!out.empty()) out += ' ';
    switch (command.type) {
      case PathCommand::Type::MoveTo: out += 'M'; break;
      case PathCommand::Type::LineTo: out += 'L'; break;
      case PathCommand::Type::QuadTo: out += 'Q'; break;
      case PathCommand::Type::CubicTo: out += 'C'; break;
      case PathCommand::Type::Close: out += 'Z'; break;
    }
    // Close brings no points, so its letter stands alone.
    for (int i = 0; i < command.pointCount(); ++i) {
      if (i > 0) out += ' ';
      out += number(command.points[i].x) + "," + number(command.points[i].y);
    }
  }
  return out;
}

}  // namespace platform::doc::testing
