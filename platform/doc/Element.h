#pragma once

#include <string>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/doc/Attributes.h"
#include "platform/doc/PathCommand.h"
#include "platform/doc/Style.h"

namespace platform::doc {

/** One element of a symbol's content, resolved: absolute path commands, parsed colours and matrices. */
struct Element {
  enum class Kind { Group, Path, Rect, Circle, Ellipse, Line, Polyline, Polygon, Text, Image, Use };

  /** The shape's own geometry, so that a rect can be drawn as a rect: Rect and Image use box (Rect
   *  also rx, ry); Circle and Ellipse use centre, rx and ry (equal for a circle); Line, Polyline and
   *  Polygon use points. */
  struct Primitive {
    Rectangle box;
    double rx = 0, ry = 0;
    Point centre;
    std::vector<Point> points;
    friend bool operator==(const Primitive&, const Primitive&) = default;
  };

  Kind kind = Kind::Group;
  std::string id;
  /** tv:class: the class the instance is created as; empty for none. */
  std::string className;
  /** Every other tv: attribute by local name ("name", "params", ...), in document order. */
  Attributes tv;
  int line = 0;

  /** Position among its siblings in document order, from 0: the depth order of the parent. */
  int order = 0;
  /** The frames a direct child of a symbol lives on, both included (1 and 1 outside a timeline). */
  int firstFrame = 1;
  int lastFrame = 1;

  /** Includes a use's x and y and, for a frame's children, the transform of the frame's <g>. */
  Matrix transform;
  double opacity = 1;
  /** False for display: none. */
  bool displayed = true;
  BlendMode blendMode = BlendMode::Normal;
  Style style;

  /** The outline of every drawn shape (Path, Rect, Circle, Ellipse, Line, Polyline, Polygon). */
  std::vector<PathCommand> path;
  Primitive primitive;

  /** Use: the id of the symbol placed; Image: the image reference as written. */
  std::string href;
  /** Use: the symbol is missing, or placing it would close a cycle or explode; create nothing. */
  bool broken = false;

  /** Text: the content with tspans flattened and white space handled, drawn from textPosition. */
  std::string text;
  Point textPosition;

  /** Group: its content. */
  std::vector<Element> children;

  bool livesOn(int frame) const { return frame >= firstFrame && frame <= lastFrame; }

  friend bool operator==(const Element&, const Element&) = default;
};

}  // namespace platform::doc
