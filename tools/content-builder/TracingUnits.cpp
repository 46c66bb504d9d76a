/*
 * Measures the strokes of a figure as they are drawn, reports those a finger could not start or
 * carry on, and compares a unit's number of declaration kinds with a table. checkFigureStrokes
 * first has strokeOf turn each placed stroke into a StrokeDrawn, whose points guideEnds and
 * markerPlace fill in, then tests it against its own marker and the stroke before it. A point left
 * empty skips the tests that need it. The kind count stands apart from this geometry.
 */
#include "tools/content-builder/TracingUnits.h"

#include <cmath>
#include <vector>

#include "platform/display/Graphics.h"
#include "platform/loader/ShapeBuilder.h"
#include "tools/content-builder/KindCounts.h"

namespace tavrin::content {
namespace {

using platform::Point;
using platform::doc::Element;
using platform::doc::PathCommand;
using platform::doc::Symbol;

/** The units that trace: units 1 to 3, whose kinds are a controller, a figure and a marker kind per
 *  activity, a stroke and a guide kind per stroke. */
constexpr int kTracingUnits = 3;

/** The touch radius of a start marker: the whole part of 0.8 times its width. */
double touchRadius(double markerWidth) { return std::floor(0.8 * markerWidth); }

// Applies the translation alone; the matrix's a, b, c and d play no part.
Point offsetBy(Point p, const platform::Matrix& m) { return {p.x + m.tx, p.y + m.ty}; }

/** One stroke as its declaration draws it, in the figure's coordinates. */
struct StrokeDrawn {
  // Null when the placement leads to no symbol. The points then stay empty too, which is why
  // checkFigureStrokes may dereference kind once a point is set.
  const Symbol* kind = nullptr;
  int line = 0;
  bool consecutive = false;
  std::optional<Point> first, last;
  /** The start marker's centre and its drawn width. */
  std::optional<Point> marker;
  double markerWidth = 0;
};

/** The first and last point of the path the guide declaration draws first, in its parent's coordinates. */
void guideEnds(const platform::doc::Document& document, const Element& placement, StrokeDrawn& stroke) {
  const Symbol* guide = placedSymbol(document, placement);
  if (!guide || guide->children.empty()) return;
  const Element& shape = guide->children.front();
  for (const PathCommand& command : shape.path) {
    // A close-path is left out, so last is the end of the last drawn command, not the start the
    // path returns to.
    if (command.type == PathCommand::Type::Close) continue;
    Point p = offsetBy(command.end(), placement.transform);
    // With a move to (0, 0), a line to (50, 0) and a placement at (10, 20), first is (10, 20) and
    // last is (60, 20).
    if (!stroke.first) stroke.first = p;
    stroke.last = p;
  }
}

/** Where a marker placement stands and how wide it is drawn: its declaration's drawn bounds, placed. */
void markerPlace(const platform::doc::Document& document, const Element& placement, StrokeDrawn& stroke) {
  const Symbol* marker = placedSymbol(document, placement);
  if (!marker) return;
  platform::Graphics drawn;
  for (const Element& child : marker->children) platform::loader::drawElement(drawn, child, document);
  platform::Rectangle box = drawn.bounds();
  const platform::Matrix& m = placement.transform;
  double scaleX = std::hypot(m.a, m.b), scaleY = std::hypot(m.c, m.d);
  // A box from x = -10 that is 20 wide has its centre at 0; with a scale of 1.5 and tx = 100 the
  // marker stands at x = 100 and is 30 wide.
  stroke.marker = Point{m.tx + (box.x + box.width / 2) * scaleX, m.ty + (box.y + box.height / 2) * scaleY};
  stroke.markerWidth = box.width * scaleX;
}

StrokeDrawn strokeOf(const platform::doc::Document& document, const Element& placement) {
  StrokeDrawn stroke;
  stroke.kind = placedSymbol(document, placement);
  stroke.line = stroke.kind ? stroke.kind->line : placement.line;
  if (!stroke.kind) return stroke;
  // Params that do not parse are reported with the JSON.
  if (auto value = quietParams(stroke.kind->tv.find("params")); value && value->isRecord()) {
    const platform::Value* settings = value->find("settings");
    const platform::Value* flag = settings && settings->isRecord() ? settings->find("isConsecutive") : nullptr;
    stroke.consecutive = flag && flag->isBool() && flag->asBool();
  }
  for (const Element& child : stroke.kind->children) {
    const DeclarationFamily* family = familyPlaced(document, child);
    if (!family) continue;
    // The first guide that yields a point wins; one without points leaves first empty, so the next
    // is tried. The first marker placed counts as the start marker, and later ones are passed
    // over.
    if (family->name == "Path" && !stroke.first) guideEnds(document, child, stroke);
    if (family->name == "Indicator" && !stroke.marker) markerPlace(document, child, stroke);
  }
  // In the figure's coordinates.
  if (stroke.first) stroke.first = offsetBy(*stroke.first, placement.transform);
  if (stroke.last) stroke.last = offsetBy(*stroke.last, placement.transform);
  if (stroke.marker) stroke.marker = offsetBy(*stroke.marker, placement.transform);
  return stroke;
}

std::string at(Point p) {
  auto text = [](double v) {
    std::string s = std::to_string(std::round(v * 10) / 10);
    // std::to_string writes 100 as 100.000000; the decimal point stops the stripping, which keeps
    // the zeros of the whole part.
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
  };
  return "(" + text(p.x) + ", " + text(p.y) + ")";
}

}  // namespace

void checkFigureStrokes(const DeclarationView& view, const Report& report) {
  std::vector<StrokeDrawn> strokes;
  // Child order is stroke order, so strokes[i - 1] below is the stroke placed just before.
  for (const Element& child : view.kind.children) {
    const DeclarationFamily* family = familyPlaced(view.document, child);
    if (family && family->name == "Segment") strokes.push_back(strokeOf(view.document, child));
  }
  for (std::size_t i = 0; i < strokes.size(); ++i) {
    const StrokeDrawn& stroke = strokes[i];
    if (stroke.first && stroke.marker) {
      double radius = touchRadius(stroke.markerWidth);
      double away = std::hypot(stroke.marker->x - stroke.first->x, stroke.marker->y - stroke.first->y);
      // A marker 30 wide has a radius of 24: a distance of 23.9 passes, while 24 is reported.
      if (away >= radius) {
        report(stroke.line, "the start marker of " + inQuotes(stroke.kind->id) + " stands at " + at(*stroke.marker) + ", " +
                                std::to_string(static_cast<int>(std::round(away))) + " from its guide's first point " +
                                at(*stroke.first) + ", outside its touch radius of " +
                                std::to_string(static_cast<int>(radius)) + "; a press on the marker would not start the stroke");
      }
    }
    if (i == 0 || !stroke.consecutive || !stroke.first || !strokes[i - 1].last) continue;
    const Point end = *strokes[i - 1].last;
    double gap = std::hypot(stroke.first->x - end.x, stroke.first->y - end.y);
    // After an end at (60, 20), a start at (63, 24) is 5 away and passes; one at (64, 24) is about
    // 5.7 away and is reported as 6.
    if (gap > kConsecutiveGap) {
      report(stroke.line, inQuotes(stroke.kind->id) + " runs on from " + inQuotes(strokes[i - 1].kind->id) +
                              " but starts at " + at(*stroke.first) + ", " + std::to_string(static_cast<int>(std::round(gap))) +
                              " from where that stroke ends " + at(end) + "; a consecutive stroke starts under the finger, "
                              "within " + std::to_string(static_cast<int>(kConsecutiveGap)) + " of it");
    }
  }
}

std::optional<int> tracingKindsOfUnit(int unit) {
  if (unit < 1 || unit > kTracingUnits) return std::nullopt;
  // The range test above keeps the index inside the table, which needs an entry for each unit up
  // to kTracingUnits.
  return kKindsOfUnit[unit - 1];
}

std::optional<std::string> unitKindsMismatch(int unit, int kinds) {
  auto expected = tracingKindsOfUnit(unit);
  // A unit that does not trace has no expected number, so it gives no mismatch whatever its kinds.
  if (!expected || *expected == kinds) return std::nullopt;
  return "the activities of unit " + std::to_string(unit) + " declare " + std::to_string(kinds) +
         " kinds together; the unit's strokes give " + std::to_string(*expected) +
         " (a controller, a figure and a marker kind per activity, a stroke and a guide kind per stroke)";
}

}  // namespace tavrin::content
