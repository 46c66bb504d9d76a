#pragma once

#include <string>

#include "platform/base/Geometry.h"

namespace platform::doc {

/** What a fill or a stroke paints with: nothing, a solid colour, or a gradient of the document. */
struct Paint {
  enum class Type { None, Color, Gradient };

  Type type = Type::None;
  platform::Color color;
  /** The id of an entry of Document::gradients; the parser guarantees it exists. */
  std::string gradient;

  static Paint none() { return {}; }
  static Paint solid(platform::Color c) { return {Type::Color, c, {}}; }
  static Paint gradientRef(std::string id) { return {Type::Gradient, {}, std::move(id)}; }

  bool isNone() const { return type == Type::None; }

  friend bool operator==(const Paint&, const Paint&) = default;
};

}  // namespace platform::doc
