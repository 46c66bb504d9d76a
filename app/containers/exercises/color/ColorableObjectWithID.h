#pragma once

#include <cstdint>

#include "app/containers/exercises/color/ColorableObject.h"

namespace tavrin {

/** A region with a target colour, the only one that sticks to it. Solved when coloured. */
class ColorableObjectWithID : public ColorableObject {
 public:
  ColorableObjectWithID() = default;

  /** The target colour; 0 while none. */
  std::uint32_t ID() const { return _ID; }
  void setID(std::uint32_t value) { _ID = value; }

  bool isSolved() const override { return color() != 0; }

 private:
  std::uint32_t _ID = 0;
};

}  // namespace tavrin
