#pragma once

#include <string>

#include "platform/doc/Paint.h"

namespace platform::doc {

enum class FillRule { NonZero, EvenOdd };
enum class LineCap { Butt, Round, Square };
enum class LineJoin { Miter, Round, Bevel };
enum class TextAnchor { Start, Middle, End };
enum class BlendMode { Normal, Multiply };

/** The resolved drawing style of an element: its own settings over those inherited from its groups. */
struct Style {
  /** Bits of `specified`: which properties were set on the element or on a group around it. */
  enum Property : unsigned {
    FillProperty = 1u << 0,
    FillOpacityProperty = 1u << 1,
    FillRuleProperty = 1u << 2,
    StrokeProperty = 1u << 3,
    StrokeWidthProperty = 1u << 4,
    StrokeOpacityProperty = 1u << 5,
    LineCapProperty = 1u << 6,
    LineJoinProperty = 1u << 7,
    MiterLimitProperty = 1u << 8,
    VisibilityProperty = 1u << 9,
    FontFamilyProperty = 1u << 10,
    FontSizeProperty = 1u << 11,
    FontWeightProperty = 1u << 12,
    TextAnchorProperty = 1u << 13,
  };

  Paint fill = Paint::solid({0x000000, 1});
  double fillOpacity = 1;
  FillRule fillRule = FillRule::NonZero;
  Paint stroke = Paint::none();
  double strokeWidth = 1;
  double strokeOpacity = 1;
  LineCap lineCap = LineCap::Butt;
  LineJoin lineJoin = LineJoin::Miter;
  double miterLimit = 4;
  /** The stroke keeps its width on screen whatever the transforms (vector-effect: non-scaling-stroke). */
  bool nonScalingStroke = false;
  /** visibility: hidden or collapse turns this off; a child may turn it on again. */
  bool visible = true;
  /** Empty for the renderer's default face. */
  std::string fontFamily;
  double fontSize = 16;
  int fontWeight = 400;
  TextAnchor textAnchor = TextAnchor::Start;

  unsigned specified = 0;

  /** This style as seen inside an instance whose own style is `outer`: properties set within the
   *  symbol stay, the others come from the instance, as content placed by <use> inherits. */
  Style under(const Style& outer) const;

  friend bool operator==(const Style&, const Style&) = default;
};

}  // namespace platform::doc
