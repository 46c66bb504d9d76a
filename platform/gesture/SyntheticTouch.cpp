/*
 * Plays pinches and pans on a stage as if fingers had made them. pinch and pan check their
 * arguments, work out where each finger is at each step, and pass the whole table to drive, which
 * sends the pointer calls. Bad arguments throw before the stage receives any input, so no finger
 * is left down by them.
 */
#include "platform/gesture/SyntheticTouch.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/display/Stage.h"

namespace platform {
namespace {

void requireFinite(Point p, const char* what) {
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) throw std::invalid_argument(std::string(what) + " must be a finite point");
}

void requireSteps(int steps) {
  if (steps < 1) throw std::invalid_argument("steps must be at least 1, not " + std::to_string(steps));
}

void requireDistance(double d, const char* what) {
  if (!std::isfinite(d) || d < 0) throw std::invalid_argument(std::string(what) + " must be a finite distance of 0 or more");
}

// The fingers' positions, finger id i + 1 at index i.
using Placement = std::vector<Point>;

// Down at the first placement, one move per finger for each later one, up at the last.
void drive(Stage& stage, const std::vector<Placement>& placements) {
  // Needs at least one placement; the callers give two or more, since steps is at least 1. Ids
  // start at 1 because gestures ignore lower ones.
  const Placement& first = placements.front();
  for (std::size_t i = 0; i < first.size(); ++i) stage.pointerDown(first[i].x, first[i].y, int(i) + 1);
  for (std::size_t s = 1; s < placements.size(); ++s) {
    for (std::size_t i = 0; i < placements[s].size(); ++i) {
      stage.pointerMove(placements[s][i].x, placements[s][i].y, int(i) + 1);
    }
  }
  const Placement& last = placements.back();
  for (std::size_t i = 0; i < last.size(); ++i) stage.pointerUp(last[i].x, last[i].y, int(i) + 1);
}

}  // namespace

void pinch(Stage& stage, Point centre, double startDistance, double endDistance, int steps) {
  requireFinite(centre, "the centre");
  requireDistance(startDistance, "the start distance");
  requireDistance(endDistance, "the end distance");
  requireSteps(steps);
  std::vector<Placement> placements;
  // Runs to steps inclusive, as placement 0 is the press. From distance 100 to 200 in 2 steps, the
  // halves are 50, 75 and 100.
  for (int s = 0; s <= steps; ++s) {
    double half = std::lerp(startDistance, endDistance, double(s) / steps) / 2;
    placements.push_back({{centre.x - half, centre.y}, {centre.x + half, centre.y}});
  }
  drive(stage, placements);
}

void pan(Stage& stage, Point from, Point to, int fingers, int steps) {
  requireFinite(from, "the start");
  requireFinite(to, "the end");
  requireSteps(steps);
  if (fingers < 1 || fingers > MAX_TOUCH_FINGERS) {
    throw std::invalid_argument("fingers must be from 1 to " + std::to_string(MAX_TOUCH_FINGERS) + ", not " +
                                std::to_string(fingers));
  }
  std::vector<Placement> placements;
  for (int s = 0; s <= steps; ++s) {
    double t = double(s) / steps;
    Point at{std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
    Placement row;
    // Spreads the fingers evenly so that their mean stays at the path point: two sit at -0.5 and
    // +0.5 spacings, three at -1, 0 and +1. Dividing by 2.0 keeps the half that integer division
    // would drop.
    for (int i = 0; i < fingers; ++i) row.push_back({at.x + (i - (fingers - 1) / 2.0) * TOUCH_FINGER_SPACING, at.y});
    placements.push_back(row);
  }
  drive(stage, placements);
}

}  // namespace platform
