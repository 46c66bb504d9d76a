/*
 * Parses path text one segment at a time and lowers it to absolute move, line, quadratic, cubic
 * and close commands. The loop in parsePathData takes a new letter or reuses the last one,
 * collects its arguments and converts them with state carried between segments: the current point,
 * the subpath start and the last control points. Arcs go through appendArc, which splits them into
 * cubics. The points a segment adds are checked before the next one starts, so an error can end
 * the parse with the earlier commands intact.
 */
#include "platform/doc/PathData.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/doc/NumberScanner.h"

namespace platform::doc {
namespace {

// Gives -1 for a character that is no command, which is how the parse loop tells a letter from a
// further set of arguments. Z gives 0, so the test for a letter has to be >= 0.
int argumentCount(char command) {
  switch (command) {
    case 'M': case 'm': case 'L': case 'l': case 'T': case 't': return 2;
    case 'H': case 'h': case 'V': case 'v': return 1;
    case 'C': case 'c': return 6;
    case 'S': case 's': case 'Q': case 'q': return 4;
    case 'A': case 'a': return 7;
    case 'Z': case 'z': return 0;
    default: return -1;
  }
}

// Mirrors a control point so that the next curve leaves in the direction the last one arrived: (2,
// 1) about (5, 5) gives (8, 9).
Point reflect(Point control, Point about) { return {2 * about.x - control.x, 2 * about.y - control.y}; }

bool finite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

// Finds the ellipse's centre and the start and end angles from the two endpoints, then covers the
// swept angle in equal steps, one cubic each.
void appendArc(std::vector<PathCommand>& out, Point from, double rx, double ry, double rotationDegrees,
               bool largeArc, bool sweep, Point to) {
  if (from == to) return;
  rx = std::fabs(rx);
  ry = std::fabs(ry);
  if (rx == 0 || ry == 0) {
    out.push_back(PathCommand::lineTo(to));
    return;
  }
  double phi = rotationDegrees * std::numbers::pi / 180;
  double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
  // The midpoint form: the endpoints in the ellipse's own axes.
  double dx = (from.x - to.x) / 2, dy = (from.y - to.y) / 2;
  double x1 = cosPhi * dx + sinPhi * dy;
  double y1 = -sinPhi * dx + cosPhi * dy;
  // Above 1 the radii are too small to reach both endpoints, so both grow by the square root. From
  // (0, 0) to (10, 0) with radii 1 and no rotation, x1 is -5, lambda is 25 and the radii become 5.
  double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
  if (lambda > 1) {
    double scale = std::sqrt(lambda);
    rx *= scale;
    ry *= scale;
  }
  double rx2 = rx * rx, ry2 = ry * ry;
  double numerator = rx2 * ry2 - rx2 * y1 * y1 - ry2 * x1 * x1;
  double denominator = rx2 * y1 * y1 + ry2 * x1 * x1;
  // Rounding after that scaling can leave the numerator just below zero; without the max the root
  // would be NaN.
  double factor = denominator > 0 ? std::sqrt(std::max(0.0, numerator / denominator)) : 0;
  // Two centres fit the same endpoints and radii; the sign picks the one that the two flags ask
  // for.
  if (largeArc == sweep) factor = -factor;
  double cxPrime = factor * rx * y1 / ry;
  double cyPrime = -factor * ry * x1 / rx;
  double cx = cosPhi * cxPrime - sinPhi * cyPrime + (from.x + to.x) / 2;
  double cy = sinPhi * cxPrime + cosPhi * cyPrime + (from.y + to.y) / 2;
  double startAngle = std::atan2((y1 - cyPrime) / ry, (x1 - cxPrime) / rx);
  double endAngle = std::atan2((-y1 - cyPrime) / ry, (-x1 - cxPrime) / rx);
  double sweepAngle = endAngle - startAngle;
  // The difference of two atan2 results may run the wrong way round, so a full turn is added or
  // taken off until its sign agrees with the sweep flag.
  if (sweep && sweepAngle < 0) sweepAngle += 2 * std::numbers::pi;
  if (!sweep && sweepAngle > 0) sweepAngle -= 2 * std::numbers::pi;
  // Extreme coordinates can overflow the squares above; a line still brings the path to the
  // endpoint.
  if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(sweepAngle)) {
    out.push_back(PathCommand::lineTo(to));
    return;
  }

  // A cubic covers at most a quarter turn, beyond which it fits an ellipse poorly. The 1e-9 keeps
  // a half turn with a little rounding noise at 2 segments instead of 3.
  int segments = std::clamp(int(std::ceil(std::fabs(sweepAngle) / (std::numbers::pi / 2) - 1e-9)), 1, 4);
  double delta = sweepAngle / segments;
  // Handle length as a multiple of the derivative; for a quarter turn it is 4/3 * tan(pi / 8),
  // about 0.5523.
  double t = 4.0 / 3.0 * std::tan(delta / 4);
  auto onEllipse = [&](double angle) {
    double x = rx * std::cos(angle), y = ry * std::sin(angle);
    return Point{cosPhi * x - sinPhi * y + cx, sinPhi * x + cosPhi * y + cy};
  };
  auto derivative = [&](double angle) {
    double x = -rx * std::sin(angle), y = ry * std::cos(angle);
    return Point{cosPhi * x - sinPhi * y, sinPhi * x + cosPhi * y};
  };
  double angle = startAngle;
  Point start = from;
  for (int i = 0; i < segments; ++i) {
    double next = angle + delta;
    // The last piece ends on the given point itself, so rounding leaves no gap before the next
    // segment.
    Point end = i == segments - 1 ? to : onEllipse(next);
    Point d1 = derivative(angle), d2 = derivative(next);
    out.push_back(PathCommand::cubicTo({start.x + t * d1.x, start.y + t * d1.y}, {end.x - t * d2.x, end.y - t * d2.y},
                                       end));
    angle = next;
    start = end;
  }
}

std::vector<PathCommand> parsePathData(std::string_view d, const MessageSink& onError) {
  std::vector<PathCommand> out;
  // A guess at the size from the command letters, leaving out 'e' because it may be an exponent.
  // Repeated arguments and arcs can still make the vector grow.
  std::size_t letters = 0;
  for (char c : d) letters += (c | 0x20) >= 'a' && (c | 0x20) <= 'z' && (c | 0x20) != 'e';
  out.reserve(std::min(letters, kMaxPathCommands) + 1);
  NumberScanner scanner(d);
  Point current, subpathStart, lastCubicControl, lastQuadControl;
  bool lastWasCubic = false, lastWasQuad = false, afterClose = false;
  char command = 0;

  auto fail = [&](const std::string& what) {
    if (onError) onError("path data: " + what + " at character " + std::to_string(scanner.position() + 1));
  };

  scanner.skipSpaces();
  while (!scanner.atEnd()) {
    if (out.size() >= kMaxPathCommands) {
      // Checked between segments, so an arc may end a few commands past the cap.
      if (onError) onError("path data: more than " + std::to_string(kMaxPathCommands) + " commands; the rest is left out");
      return out;
    }
    char c = scanner.peek();
    if (argumentCount(c) >= 0) {
      command = c;
      scanner.advance();
      scanner.skipSpaces();
    } else if (command == 0 || command == 'Z' || command == 'z') {
      // Before the first letter there is nothing to repeat, and repeating Z, which reads no
      // arguments, would leave the scanner where it is for ever.
      fail(std::string("unexpected '") + c + "'");
      return out;
    } else if (command == 'M') {
      command = 'L';  // pairs after a moveto are linetos
    } else if (command == 'm') {
      command = 'l';
    }
    if (out.empty() && command != 'M' && command != 'm') {
      fail("path data must begin with a moveto");
      return out;
    }

    int count = argumentCount(command);
    double v[7] = {};
    for (int i = 0; i < count; ++i) {
      if (i > 0) scanner.skipSeparator();
      std::optional<double> value;
      // Flags may run into the next number: in "a5 5 0 0110 0" they are 0 and 1, and x is 10.
      if ((command == 'A' || command == 'a') && (i == 3 || i == 4)) {
        auto flag = scanner.flag();
        if (flag) value = *flag ? 1.0 : 0.0;
      } else {
        value = scanner.number();
      }
      if (!value) {
        fail(scanner.atEnd() ? std::string("missing a number after '") + command + "'"
                             : std::string("expected a number, found '") + scanner.peek() + "'");
        return out;
      }
      v[i] = *value;
    }
    scanner.skipSeparator();

    bool relative = command >= 'a' && command <= 'z';
    Point base = relative ? current : Point{};
    auto at = [&](int i) { return Point{base.x + v[i], base.y + v[i + 1]}; };
    if (afterClose && command != 'M' && command != 'm') out.push_back(PathCommand::moveTo(subpathStart));
    afterClose = false;
    bool cubic = false, quad = false;
    // Marks where this segment's own commands begin, for the check and the rollback below.
    std::size_t before = out.size();
    switch (command) {
      case 'M': case 'm':
        current = subpathStart = at(0);
        out.push_back(PathCommand::moveTo(current));
        break;
      case 'L': case 'l':
        current = at(0);
        out.push_back(PathCommand::lineTo(current));
        break;
      case 'H': case 'h':
        current = {relative ? current.x + v[0] : v[0], current.y};
        out.push_back(PathCommand::lineTo(current));
        break;
      case 'V': case 'v':
        current = {current.x, relative ? current.y + v[0] : v[0]};
        out.push_back(PathCommand::lineTo(current));
        break;
      case 'C': case 'c':
        lastCubicControl = at(2);
        out.push_back(PathCommand::cubicTo(at(0), lastCubicControl, at(4)));
        current = at(4);
        cubic = true;
        break;
      case 'S': case 's': {
        // Only a preceding cubic leaves a control point to mirror; otherwise the first one is the
        // current point.
        Point first = lastWasCubic ? reflect(lastCubicControl, current) : current;
        lastCubicControl = at(0);
        out.push_back(PathCommand::cubicTo(first, lastCubicControl, at(2)));
        current = at(2);
        cubic = true;
        break;
      }
      case 'Q': case 'q':
        lastQuadControl = at(0);
        out.push_back(PathCommand::quadTo(lastQuadControl, at(2)));
        current = at(2);
        quad = true;
        break;
      case 'T': case 't':
        // The implied control point is stored too, so a run of T segments keeps reflecting from
        // one to the next.
        lastQuadControl = lastWasQuad ? reflect(lastQuadControl, current) : current;
        out.push_back(PathCommand::quadTo(lastQuadControl, at(0)));
        current = at(0);
        quad = true;
        break;
      case 'A': case 'a': {
        double rx = std::fabs(v[0]), ry = std::fabs(v[1]);
        if (rx > kMaxArcRadius || ry > kMaxArcRadius) {
          if (onError) onError("path data: arc radius beyond 1e6 clamped");
          rx = std::min(rx, kMaxArcRadius);
          ry = std::min(ry, kMaxArcRadius);
        }
        Point to = at(5);
        appendArc(out, current, rx, ry, v[2], v[3] != 0, v[4] != 0, to);
        current = to;
        break;
      }
      case 'Z': case 'z':
        out.push_back(PathCommand::close());
        current = subpathStart;
        afterClose = true;
        break;
    }
    // Finite arguments can still overflow once combined: "M1e308 0 l1e308 0" would end at
    // infinity.
    for (std::size_t i = before; i < out.size(); ++i) {
      for (int p = 0; p < out[i].pointCount(); ++p) {
        if (!finite(out[i].points[p])) {
          out.resize(before);
          fail("coordinates out of range");
          return out;
        }
      }
    }
    lastWasCubic = cubic;
    lastWasQuad = quad;
  }
  return out;
}

}  // namespace platform::doc
