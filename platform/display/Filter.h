#pragma once

#include <memory>

namespace platform {

/** A picture effect applied to a display object and its subtree (glow, shadow, bevel, colour
 *  matrix). The renderer knows the kinds; filters are immutable once made, so they can be shared. */
class Filter {
 public:
  virtual ~Filter() = default;
  /** How far the effect reaches beyond the object's bounds, in the object's pixels. */
  virtual double padding() const { return 0; }
};

using FilterPtr = std::shared_ptr<const Filter>;

}  // namespace platform
