#pragma once

#include "core/display/keyboard/KeyWithLabel.h"

namespace gr::vop {

/** A key whose label follows the layer (DEFAULT letters, ALTERNATIVE digits and symbols). */
class MultiFunctionKey : public KeyWithLabel {
 public:
  static constexpr int DEFAULT = 1;
  static constexpr int ALTERNATIVE = 2;
  /** Class-wide; every construction sets it to DEFAULT. */
  static inline int activeFunction = DEFAULT;

  MultiFunctionKey();
  MultiFunctionKey(double width, double height, const std::string& caption);

  static void swapFunction();
  /** Takes the label for its index on the current layer from the layout. */
  virtual void updateFunction();
};

}  // namespace gr::vop
