#pragma once

#include "book/display/components/ControllerWithPH.h"

namespace tavrin {

/** A hidden answer of a show/hide part: it holds the drawn answer and fades it in and out. It
 *  starts transparent. */
class ShowHideAnswer : public gr::vop::zerva::ControllerWithPH {
 public:
  static constexpr double FADE_SECONDS = 0.4;

  ShowHideAnswer();

  /** isVisible takes the value at once; then a 0.4 s exponential-out fade to opaque (v) or
   *  transparent, replacing a fade still running. */
  void setVisible(bool v);

  /** Fades out. */
  void refresh() override;
  /** Stops its own fade, then the base's. */
  void destroy() override;

  /** The visibility last asked for, not the opacity reached. */
  bool isVisible() const { return _isVisible; }

 private:
  bool _isVisible = false;
};

}  // namespace tavrin
