/*
 * Merges an element's style with that of the instance around it, property by property, going by
 * the bits in specified.
 */
#include "platform/doc/Style.h"

namespace platform::doc {

// Starts from a copy, so nonScalingStroke, which has no bit, keeps this style's value.
Style Style::under(const Style& outer) const {
  Style result = *this;
  auto take = [&](Property bit, auto member) {
    if (!(specified & bit)) result.*member = outer.*member;
  };
  take(FillProperty, &Style::fill);
  take(FillOpacityProperty, &Style::fillOpacity);
  take(FillRuleProperty, &Style::fillRule);
  take(StrokeProperty, &Style::stroke);
  take(StrokeWidthProperty, &Style::strokeWidth);
  take(StrokeOpacityProperty, &Style::strokeOpacity);
  take(LineCapProperty, &Style::lineCap);
  take(LineJoinProperty, &Style::lineJoin);
  take(MiterLimitProperty, &Style::miterLimit);
  take(VisibilityProperty, &Style::visible);
  take(FontFamilyProperty, &Style::fontFamily);
  take(FontSizeProperty, &Style::fontSize);
  take(FontWeightProperty, &Style::fontWeight);
  take(TextAnchorProperty, &Style::textAnchor);
  // Both sets of bits are kept so that the result can go under a further instance.
  result.specified = specified | outer.specified;
  return result;
}

}  // namespace platform::doc
