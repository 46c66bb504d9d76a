/*
 * Passes the requests to come in and go out on to the animation behaviour, when there is one.
 */
#include "book/display/buttonbar/ButtonBarButton.h"

namespace gr::vop::zerva {

ButtonBarButton::ButtonBarButton() = default;

void ButtonBarButton::animationInit() {
  if (animation) animation->animateIn();
}

void ButtonBarButton::animationTerminate() {
  if (animation) animation->animateOut();
}

}  // namespace gr::vop::zerva
