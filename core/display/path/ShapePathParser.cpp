/*
 * Flattens a drawn path into one chain of spots in two passes, both run by the constructor. The
 * first copies the path commands into one list and their numbers into another. The second walks
 * the commands with a cursor into the numbers and hands each line or quadratic curve to its
 * generator, starting from the last spot of the chain. At the end, neighbours that compare equal
 * are merged.
 */
#include "core/display/path/ShapePathParser.h"

#include <type_traits>
#include <variant>

namespace gr::vop {

// The generators and the offset must exist before parse, which dereferences them. The generators'
// constructors are what reject a distance of 0 or less.
ShapePathParser::ShapePathParser(const platform::Shape& shape, const Spot& position, std::int32_t spotsMaxDistance)
    : spotsMaxDistance(spotsMaxDistance) {
  readPath(shape.graphics());
  shapePosition = std::make_unique<Spot>(position);
  lineToGen = std::make_unique<LineToSpotsGenerator>(this->spotsMaxDistance);
  curveToGen = std::make_unique<CurveToSpotsGenerator>(this->spotsMaxDistance);
  parse();
}

// The chain itself stays, so getSpots still answers afterwards.
void ShapePathParser::destroy() {
  if (lineToGen) lineToGen->destroy();
  if (curveToGen) curveToGen->destroy();
  lineToGen.reset();
  curveToGen.reset();
  shapePosition.reset();
}

// Each command adds its own count of numbers to data: 2 for a move or line, 4 for a curve, 6 for a
// cubic, none for a close. parse must take exactly as many, or the commands after it read the
// wrong numbers.
void ShapePathParser::readPath(const platform::Graphics& graphics) {
  namespace gfx = platform::gfx;
  bool inPath = false;
  for (const auto& command : graphics.commands()) {
    bool isPath = true;
    std::visit(
        [&](const auto& c) {
          using T = std::decay_t<decltype(c)>;
          if constexpr (std::is_same_v<T, gfx::MoveTo>) {
            commands.push_back(Command::MoveTo);
            data.insert(data.end(), {c.x, c.y});
          } else if constexpr (std::is_same_v<T, gfx::LineTo>) {
            commands.push_back(Command::LineTo);
            data.insert(data.end(), {c.x, c.y});
          } else if constexpr (std::is_same_v<T, gfx::CurveTo>) {
            commands.push_back(Command::CurveTo);
            data.insert(data.end(), {c.cx, c.cy, c.x, c.y});
          } else if constexpr (std::is_same_v<T, gfx::CubicTo>) {
            commands.push_back(Command::CubicTo);
            data.insert(data.end(), {c.c1x, c.c1y, c.c2x, c.c2y, c.x, c.y});
          } else if constexpr (std::is_same_v<T, gfx::ClosePath>) {
            commands.push_back(Command::ClosePath);
          } else {
            isPath = false;
          }
        },
        command);
    // Styles and fills before the path are skipped; the first one after it ends the path.
    if (isPath) {
      inPath = true;
    } else if (inPath) {
      break;
    }
  }
}

void ShapePathParser::parse() {
  const Spot& offset = *shapePosition;
  std::size_t cursor = 0;
  auto next = [&] { return data[cursor++]; };
  auto append = [&](const std::vector<Spot>& run) { spots.insert(spots.end(), run.begin(), run.end()); };
  // A path that does not begin with a move is drawn from the shape's origin: the chain starts there.
  auto lastSpot = [&]() -> Spot {
    if (spots.empty()) spots.push_back(offset);
    return spots.back();
  };
  for (Command command : commands) {
    switch (command) {
      case Command::MoveTo: {
        // Declarators are evaluated left to right, so x is taken before y; two next() calls as
        // arguments of one function would have no fixed order.
        const double x = next(), y = next();
        spots.emplace_back(x + offset.x, y + offset.y);
        break;
      }
      case Command::LineTo: {
        const double x = next() + offset.x, y = next() + offset.y;
        // A short line returns its start as well, which repeats the last spot of the chain;
        // mergeEqualNeighbours drops the repeat.
        append(lineToGen->getSpotsFromCoordinates(lastSpot(), x, y));
        break;
      }
      case Command::CurveTo: {
        const double cx = next() + offset.x, cy = next() + offset.y;
        const double x = next() + offset.x, y = next() + offset.y;
        append(curveToGen->getSpotsFromCoordinates(lastSpot(), cx, cy, x, y));
        break;
      }
      case Command::CubicTo:
        // Not sampled: its numbers are passed over so that the commands after it stay in step.
        cursor += 6;
        break;
      case Command::ClosePath:
        break;
    }
  }
  mergeEqualNeighbours();
}

void ShapePathParser::mergeEqualNeighbours() {
  if (spots.empty()) return;
  std::vector<Spot> merged;
  merged.reserve(spots.size());
  // The later of two equal neighbours goes: a run of equal spots keeps its first.
  merged.push_back(spots.front());
  for (std::size_t i = 1; i < spots.size(); ++i) {
    // The comparison is with the last spot kept, not the last one seen: for x = 0, 0.04, 0.08 at
    // equal y, the second goes and the third, written as 0.1, stays.
    if (!merged.back().equals(spots[i])) merged.push_back(spots[i]);
  }
  spots = std::move(merged);
}

}  // namespace gr::vop
