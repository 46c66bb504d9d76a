/*
 * Applies style properties to one element's target. A style text is split into declarations, and
 * each pair goes to apply, which picks the property and passes the value to the paint, opacity or
 * size helper where one is needed. The helpers return nothing for a value they reject, and apply
 * then leaves the property as it was. Properties with a bit in Style::specified set it for a value
 * of their own but not for "inherit", which copies from the parent style. Calls act in order, so a
 * later declaration overrides an earlier one.
 */
#include "platform/doc/StyleParser.h"

#include <algorithm>
#include <string>

#include "platform/doc/ColorSyntax.h"
#include "platform/doc/Length.h"
#include "platform/doc/NumberScanner.h"

namespace platform::doc {
namespace {

// Returns a view into the same text, empty if it holds nothing but white space.
std::string_view trim(std::string_view text) {
  while (!text.empty() && NumberScanner::isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && NumberScanner::isSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Quotes a value for a message, cut after 40 characters so that a huge attribute does not fill the
// log.
std::string shown(std::string_view value) {
  constexpr std::size_t kShown = 40;
  std::string text(value.substr(0, kShown));
  if (value.size() > kShown) text += "...";
  return "'" + text + "'";
}

// Relative weights are worked out from the parent's: over 400, bolder gives 700 and lighter 100;
// over 700 they give 900 and 400.
int bolder(int weight) { return weight < 400 ? 400 : weight < 600 ? 700 : 900; }
int lighter(int weight) { return weight < 600 ? 100 : weight < 800 ? 400 : 700; }

}  // namespace

// Cuts at semicolons and then at the first colon, so a value may contain further colons. Pieces
// with no colon or no name are passed over, but an empty value still reaches fn. The views given
// to fn point into css.
void StyleParser::forEachDeclaration(std::string_view css,
                                     const std::function<void(std::string_view, std::string_view)>& fn) {
  while (!css.empty()) {
    std::size_t end = css.find(';');
    std::string_view declaration = css.substr(0, end);
    // The last declaration may lack a semicolon; npos + 1 would wrap to 0 and the loop would start
    // over without end.
    css = end == std::string_view::npos ? std::string_view{} : css.substr(end + 1);
    std::size_t colon = declaration.find(':');
    if (colon == std::string_view::npos) continue;
    std::string_view name = trim(declaration.substr(0, colon));
    std::string_view value = trim(declaration.substr(colon + 1));
    // The marker and what follows it are cut off and give no priority; order alone decides.
    if (std::size_t bang = value.find("!important"); bang != std::string_view::npos) {
      value = trim(value.substr(0, bang));
    }
    if (!name.empty()) fn(name, value);
  }
}

void StyleParser::applyDeclarations(std::string_view css) {
  forEachDeclaration(css, [this](std::string_view name, std::string_view value) { apply(name, value); });
}

void StyleParser::bad(std::string_view name, std::string_view value) {
  if (_warn) _warn("bad value " + shown(value) + " for " + std::string(name) + " ignored");
}

// Takes a number or a percentage. Out-of-range values are clamped, not refused, so "150%" is read
// as 1.5 and becomes 1.
std::optional<double> StyleParser::opacityValue(std::string_view name, std::string_view value) {
  std::optional<double> number;
  if (!value.empty() && value.back() == '%') {
    if (auto percent = parseNumber(value.substr(0, value.size() - 1))) number = *percent / 100;
  } else {
    number = parseNumber(value);
  }
  if (!number) {
    bad(name, value);
    return std::nullopt;
  }
  return std::clamp(*number, 0.0, 1.0);
}

// percentOf is the size that 100% and 1em stand for; zero or less means that neither can be used.
// A negative size is refused, while one that is too large is clamped.
std::optional<double> StyleParser::sizeValue(std::string_view name, std::string_view value, double percentOf) {
  auto length = Length::parse(value);
  // Length::parse refuses em, so it is turned into a percentage here: "1.5em" over a parent size
  // of 16 becomes 150% and resolves to 24.
  if (!length && value.size() > 2 && value.substr(value.size() - 2) == "em") {
    if (auto number = parseNumber(value.substr(0, value.size() - 2))) length = Length{*number * 100, true};
  }
  if (!length || (length->percent && percentOf <= 0)) {
    bad(name, value);
    return std::nullopt;
  }
  double size = length->resolve(percentOf);
  if (size < 0) {
    if (_warn) _warn("negative " + std::string(name) + " " + shown(value) + " ignored");
    return std::nullopt;
  }
  if (size > kMaxSize) {
    if (_warn) _warn(std::string(name) + " " + shown(value) + " clamped to 1e6");
    size = kMaxSize;
  }
  return size;
}

// Returns nothing only when the caller should keep the paint it has: for an unclosed url( or an
// unreadable colour. A reference to a missing gradient does give a paint, either the fallback
// colour or none.
std::optional<Paint> StyleParser::parsePaint(std::string_view name, std::string_view value) {
  value = trim(value);
  if (value == "none") return Paint::none();
  if (value.substr(0, 4) == "url(") {
    std::size_t close = value.find(')');
    if (close == std::string_view::npos) {
      bad(name, value);
      return std::nullopt;
    }
    std::string_view ref = trim(value.substr(4, close - 4));
    // The length test stops a lone quote from counting as both the opening and the closing one,
    // which would make size() - 2 wrap around.
    if (ref.size() >= 2 && (ref.front() == '"' || ref.front() == '\'') && ref.back() == ref.front()) {
      ref = ref.substr(1, ref.size() - 2);
    }
    std::string_view fallback = trim(value.substr(close + 1));
    // The id is looked up at once, so the gradients must be known before paints are parsed. This
    // check is what lets users of a Paint rely on its gradient existing; the fallback is not
    // looked at when the id is found.
    if (!ref.empty() && ref.front() == '#' && _gradients.count(ref.substr(1))) {
      return Paint::gradientRef(std::string(ref.substr(1)));
    }
    if (_warn) _warn(std::string(name) + " refers to missing gradient " + shown(ref));
    if (fallback.empty() || fallback == "none") return Paint::none();
    if (auto color = parseColor(fallback)) return Paint::solid(*color);
    bad(name, fallback);
    return Paint::none();
  }
  if (auto color = parseColor(value)) return Paint::solid(*color);
  bad(name, value);
  return std::nullopt;
}

// Returns true when the name is one handled here, even if its value was refused, and false for an
// unknown name, which is not reported. The first letter only narrows down the comparisons.
bool StyleParser::apply(std::string_view name, std::string_view value) {
  Style& style = _target.style;
  value = trim(value);
  if (name.empty()) return false;
  // Inherited values are read from _parent, not from the target, which an earlier declaration may
  // already have changed.
  bool inherit = value == "inherit";

  switch (name[0]) {
    case 'f':
      if (name == "fill") {
        if (inherit) {
          style.fill = _parent.fill;
        } else if (auto paint = parsePaint(name, value)) {
          style.fill = *paint;
          // Set only for an accepted value, because Style::under replaces a property without its
          // bit by the instance's. "inherit" neither sets nor clears it.
          style.specified |= Style::FillProperty;
        }
        return true;
      }
      if (name == "fill-opacity") {
        if (inherit) {
          style.fillOpacity = _parent.fillOpacity;
        } else if (auto opacity = opacityValue(name, value)) {
          style.fillOpacity = *opacity;
          style.specified |= Style::FillOpacityProperty;
        }
        return true;
      }
      if (name == "fill-rule") {
        if (value == "nonzero" || value == "evenodd") {
          style.fillRule = value == "evenodd" ? FillRule::EvenOdd : FillRule::NonZero;
          style.specified |= Style::FillRuleProperty;
        } else if (inherit) {
          style.fillRule = _parent.fillRule;
        } else {
          bad(name, value);
        }
        return true;
      }
      if (name == "font-family") {
        if (inherit) {
          style.fontFamily = _parent.fontFamily;
        } else {
          std::string family;
          // Only the quotes go; a list stays one string, so "'A B', serif" becomes "A B, serif".
          for (char c : value) {
            if (c != '"' && c != '\'') family += c;
          }
          style.fontFamily = std::move(family);
          style.specified |= Style::FontFamilyProperty;
        }
        return true;
      }
      if (name == "font-size") {
        if (inherit) {
          // Percentages and em are taken of the parent's size, so repeated font-size declarations
          // do not build on one another.
          style.fontSize = _parent.fontSize;
        } else if (auto size = sizeValue(name, value, _parent.fontSize)) {
          style.fontSize = *size;
          style.specified |= Style::FontSizeProperty;
        }
        return true;
      }
      if (name == "font-weight") {
        // Zero means that no usable weight was found, which works because numbers below 1 are
        // refused. Fractions are cut off: "650.7" gives 650.
        int weight = 0;
        if (value == "normal") weight = 400;
        else if (value == "bold") weight = 700;
        else if (value == "bolder") weight = bolder(_parent.fontWeight);
        else if (value == "lighter") weight = lighter(_parent.fontWeight);
        else if (inherit) weight = _parent.fontWeight;
        else if (auto number = parseNumber(value); number && *number >= 1 && *number <= 1000) weight = int(*number);
        if (weight == 0) {
          bad(name, value);
        } else {
          style.fontWeight = weight;
          if (!inherit) style.specified |= Style::FontWeightProperty;
        }
        return true;
      }
      return false;
    case 's':
      if (name == "stroke") {
        if (inherit) {
          style.stroke = _parent.stroke;
        } else if (auto paint = parsePaint(name, value)) {
          style.stroke = *paint;
          style.specified |= Style::StrokeProperty;
        }
        return true;
      }
      if (name == "stroke-width") {
        if (inherit) {
          // There is no reference size for a stroke width, so the 0 makes sizeValue refuse
          // percentages and em.
          style.strokeWidth = _parent.strokeWidth;
        } else if (auto width = sizeValue(name, value, 0)) {
          style.strokeWidth = *width;
          style.specified |= Style::StrokeWidthProperty;
        }
        return true;
      }
      if (name == "stroke-opacity") {
        if (inherit) {
          style.strokeOpacity = _parent.strokeOpacity;
        } else if (auto opacity = opacityValue(name, value)) {
          style.strokeOpacity = *opacity;
          style.specified |= Style::StrokeOpacityProperty;
        }
        return true;
      }
      if (name == "stroke-linecap") {
        // An unknown keyword leaves through the comma expression, which reports it and returns
        // true, so the bit below is not set for it.
        if (value == "butt") style.lineCap = LineCap::Butt;
        else if (value == "round") style.lineCap = LineCap::Round;
        else if (value == "square") style.lineCap = LineCap::Square;
        else if (inherit) style.lineCap = _parent.lineCap;
        else return bad(name, value), true;
        if (!inherit) style.specified |= Style::LineCapProperty;
        return true;
      }
      if (name == "stroke-linejoin") {
        if (value == "miter") style.lineJoin = LineJoin::Miter;
        else if (value == "round") style.lineJoin = LineJoin::Round;
        else if (value == "bevel") style.lineJoin = LineJoin::Bevel;
        else if (inherit) style.lineJoin = _parent.lineJoin;
        else return bad(name, value), true;
        if (!inherit) style.specified |= Style::LineJoinProperty;
        return true;
      }
      // A limit below 1 is refused and the old one stays, whereas one above kMaxSize is capped.
      if (name == "stroke-miterlimit") {
        if (inherit) {
          style.miterLimit = _parent.miterLimit;
        } else if (auto limit = parseNumber(value); limit && *limit >= 1) {
          style.miterLimit = std::min(*limit, kMaxSize);
          style.specified |= Style::MiterLimitProperty;
        } else {
          bad(name, value);
        }
        return true;
      }
      return false;
    case 'o':
      // Opacity belongs to the element alone: it goes to the target beside the style, so children
      // do not inherit it, and it has no bit.
      if (name == "opacity") {
        if (auto opacity = opacityValue(name, value)) _target.opacity = *opacity;
        return true;
      }
      return false;
    case 'd':
      if (name == "display") {
        // Whatever is not "none" shows the element, so a later "block" undoes an earlier "none",
        // and no value is reported as bad.
        _target.displayed = value != "none";
        return true;
      }
      return false;
    case 'v':
      // Kept in the style, unlike display, so children inherit it and one of them can become
      // visible again inside a hidden group.
      if (name == "visibility") {
        if (value == "visible") style.visible = true;
        else if (value == "hidden" || value == "collapse") style.visible = false;
        else if (inherit) style.visible = _parent.visible;
        else return bad(name, value), true;
        if (!inherit) style.specified |= Style::VisibilityProperty;
        return true;
      }
      // No bit is set: Presentation::inheriting clears this setting for children, and Style::under
      // leaves it alone.
      if (name == "vector-effect") {
        if (value == "non-scaling-stroke") style.nonScalingStroke = true;
        else if (value == "none") style.nonScalingStroke = false;
        else bad(name, value);
        return true;
      }
      return false;
    case 'm':
      // Stored beside the style like opacity, so a child starts again from Normal.
      if (name == "mix-blend-mode") {
        if (value == "multiply") _target.blendMode = BlendMode::Multiply;
        else if (value == "normal") _target.blendMode = BlendMode::Normal;
        else bad(name, value);
        return true;
      }
      return false;
    case 't':
      if (name == "text-anchor") {
        if (value == "start") style.textAnchor = TextAnchor::Start;
        else if (value == "middle") style.textAnchor = TextAnchor::Middle;
        else if (value == "end") style.textAnchor = TextAnchor::End;
        else if (inherit) style.textAnchor = _parent.textAnchor;
        else return bad(name, value), true;
        if (!inherit) style.specified |= Style::TextAnchorProperty;
        return true;
      }
      return false;
    default:
      return false;
  }
}

}  // namespace platform::doc
