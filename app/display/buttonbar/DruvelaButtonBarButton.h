#pragma once

#include <memory>

#include "book/display/buttonbar/ButtonBarButton.h"
#include "core/display/keyboard/IKeyboardRelated.h"
#include "platform/display/filters/DropShadowFilter.h"

namespace tavrin {

/** The application's bar button: a push button with the bars' shared shadow that scales in to its
 *  drawn scale (0.4 s, back ease-out) and out to 0 (0.4 s, exponential ease-out). It starts at
 *  scale 0: the drawn scale is taken as soon as its drawing is there, or at its first animation.
 *  A tap on it never hides the on-screen keyboard: the click that lets the keyboard button show
 *  the keyboard reaches the stage after it, still above the keyboard, and must not hide it again. */
class DruvelaButtonBarButton : public gr::vop::zerva::ButtonBarButton, public gr::vop::IKeyboardRelated {
 public:
  static constexpr double ANIMATION_SECONDS = 0.4;

  DruvelaButtonBarButton();

  void animationInit() override;
  void animationTerminate() override;

  /** The one shadow of every bar button. */
  static const std::shared_ptr<const platform::DropShadowFilter>& shadow();

 private:
  /** Builds the scale behaviour from the drawn scale, which it then sets to 0; once. */
  void takeDrawnScale();
};

}  // namespace tavrin
