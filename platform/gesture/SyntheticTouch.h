#pragma once

#include "platform/base/Geometry.h"

namespace platform {

class Stage;

// Synthetic fingers for the headless host, driving a stage through pointerDown, pointerMove and
// pointerUp with finger ids. The script steps that call them:
//
//   pinch X Y D0 D1 [STEPS]
//       Two fingers (ids 1 and 2) go down on a horizontal line centred on (X, Y), D0 points
//       apart, move in STEPS equal steps (default 10) until they are D1 points apart, and lift.
//   pan X0 Y0 X1 Y1 [FINGERS] [STEPS]
//       FINGERS fingers (default 1, at most 10; ids 1 to FINGERS), in a horizontal row
//       TOUCH_FINGER_SPACING points apart centred on (X0, Y0), move together in STEPS equal steps
//       (default 10) until the row is centred on (X1, Y1), and lift.
//
// Each step moves every finger once, in id order. Bad arguments throw std::invalid_argument.

inline constexpr int DEFAULT_TOUCH_STEPS = 10;
inline constexpr int MAX_TOUCH_FINGERS = 10;
inline constexpr double TOUCH_FINGER_SPACING = 40;

void pinch(Stage& stage, Point centre, double startDistance, double endDistance, int steps = DEFAULT_TOUCH_STEPS);
void pan(Stage& stage, Point from, Point to, int fingers = 1, int steps = DEFAULT_TOUCH_STEPS);

}  // namespace platform
