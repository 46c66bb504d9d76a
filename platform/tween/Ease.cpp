/*
 * Easing curves as plain functions of the elapsed share; the two back curves share one formula,
 * and bounceOut joins four parabolas.
 */
#include "platform/tween/Ease.h"

#include <cmath>

namespace platform::ease {
namespace {

constexpr double kBackOvershoot = 1.70158;

double backOutBy(double t, double s) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const double u = t - 1;
  return u * u * ((s + 1) * u + s) + 1;
}

}  // namespace

double linear(double t) { return t; }

double quadOut(double t) { return t * (2 - t); }

double expoOut(double t) { return t >= 1 ? 1 : 1 - std::exp2(-10 * t); }

double backOut(double t) { return backOutBy(t, kBackOvershoot); }

Ease backOutWith(double overshoot) {
  return [overshoot](double t) { return backOutBy(t, overshoot); };
}

double bounceOut(double t) {
  // k is d squared, so neighbouring arcs meet at 1: at t = 1/d the first gives 1, and the second
  // gives 0.25 + 0.75.
  constexpr double k = 7.5625, d = 2.75;
  if (t >= 1) return 1;
  if (t < 1 / d) return k * t * t;
  if (t < 2 / d) {
    t -= 1.5 / d;
    return k * t * t + 0.75;
  }
  if (t < 2.5 / d) {
    t -= 2.25 / d;
    return k * t * t + 0.9375;
  }
  t -= 2.625 / d;
  return k * t * t + 0.984375;
}

}  // namespace platform::ease
