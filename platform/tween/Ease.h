#pragma once

#include <functional>

namespace platform {

/** Maps the elapsed share of a tween (0 to 1) to the share of its change; 0 gives 0, 1 gives 1. */
using Ease = std::function<double(double)>;

namespace ease {

double linear(double t);
double quadOut(double t);
/** 1 - 2^(-10t), and exactly 1 at the end; the default ease. */
double expoOut(double t);
/** Overshoots by the standard 1.70158 and settles back. */
double backOut(double t);
/** backOut with another overshoot. */
Ease backOutWith(double overshoot);
double bounceOut(double t);

}  // namespace ease
}  // namespace platform
