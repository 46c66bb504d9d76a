#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/doc/Gradient.h"
#include "platform/doc/Paint.h"
#include "platform/doc/PathData.h"
#include "platform/doc/Presentation.h"

namespace platform::doc {

/** Applies presentation properties, from attributes or from a style attribute, to a Presentation.
 *  A bad value is reported and leaves the property as it was. */
class StyleParser {
 public:
  using GradientMap = std::map<std::string, Gradient, std::less<>>;

  StyleParser(Presentation& target, const Style& parent, const GradientMap& gradients, const MessageSink& warn)
      : _target(target), _parent(parent), _gradients(gradients), _warn(warn) {}

  /** False when the name is no presentation property (the value is then not looked at). */
  bool apply(std::string_view name, std::string_view value);
  /** The declarations of a style attribute ("fill:red; stroke:blue"); unknown properties are ignored. */
  void applyDeclarations(std::string_view css);

  /** Calls fn(name, value) for each "name: value" of a style attribute, trimmed, !important removed. */
  static void forEachDeclaration(std::string_view css,
                                 const std::function<void(std::string_view, std::string_view)>& fn);

  /** A fill or stroke value; reports and gives nothing when it is bad or names a missing gradient
   *  without a fallback colour. */
  std::optional<Paint> parsePaint(std::string_view name, std::string_view value);

 private:
  void bad(std::string_view name, std::string_view value);
  std::optional<double> opacityValue(std::string_view name, std::string_view value);
  std::optional<double> sizeValue(std::string_view name, std::string_view value, double percentOf);

  Presentation& _target;
  const Style& _parent;
  const GradientMap& _gradients;
  const MessageSink& _warn;
};

}  // namespace platform::doc
