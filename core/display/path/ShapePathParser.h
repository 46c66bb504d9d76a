#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/display/path/CurveToSpotsGenerator.h"
#include "core/display/path/LineToSpotsGenerator.h"
#include "core/display/path/Spot.h"
#include "platform/display/Shape.h"

namespace gr::vop {

/** Anything that holds a drawn shape (by reference or pointer) at a position. */
template <class C>
concept ShapeHolder = requires(const C& container) {
  { container.x() } -> std::convertible_to<double>;
  { container.y() } -> std::convertible_to<double>;
  container.shape();
};

/** Turns the path of a drawn shape (moves, straight lines, quadratic curves) into one chain of
 *  spots about a given distance apart, in drawing order, offset by the holder's position. The
 *  path is the shape's first run of path commands, after its line style. Parses once, when made. */
class ShapePathParser {
 public:
  /** The path commands as they are read from the drawing. */
  enum class Command { MoveTo, LineTo, CurveTo, CubicTo, ClosePath };

  /** Throws std::invalid_argument for a distance of 0 or less, for a coordinate that is not
   *  finite, or for a holder without a shape. */
  ShapePathParser(const platform::Shape& shape, const Spot& position, std::int32_t spotsMaxDistance);
  template <ShapeHolder C>
  ShapePathParser(const C& container, std::int32_t spotsMaxDistance)
      : ShapePathParser(shapeOf(container), Spot(container.x(), container.y()), spotsMaxDistance) {}

  /** Destroys and drops both generators and the offset. */
  void destroy();

  /** The chain, in drawing order; neighbours equal to one decimal place are merged. */
  const std::vector<Spot>& getSpots() const { return spots; }

 private:
  template <class C>
  static const platform::Shape& shapeOf(const C& container) {
    if constexpr (requires { *container.shape(); }) {
      const auto& shape = container.shape();
      if (!shape) throw std::invalid_argument("ShapePathParser needs a container that holds a shape.");
      return *shape;
    } else {
      return container.shape();
    }
  }
  void readPath(const platform::Graphics& graphics);
  void parse();
  void mergeEqualNeighbours();

  std::vector<Command> commands;
  std::vector<double> data;
  std::vector<Spot> spots;
  std::int32_t spotsMaxDistance;
  std::unique_ptr<LineToSpotsGenerator> lineToGen;
  std::unique_ptr<CurveToSpotsGenerator> curveToGen;
  std::unique_ptr<Spot> shapePosition;
};

}  // namespace gr::vop
