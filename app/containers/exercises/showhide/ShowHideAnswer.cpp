/*
 * Fades an answer with a tween on its alpha, while the visible flag changes at once, so
 * ShowHidePart::isSolved need not wait for the fade.
 */
#include "app/containers/exercises/showhide/ShowHideAnswer.h"

#include "platform/tween/Tweens.h"

namespace tavrin {

ShowHideAnswer::ShowHideAnswer() { setAlpha(0); }

void ShowHideAnswer::setVisible(bool v) {
  _isVisible = v;
  platform::Tweens::main().to(self<ShowHideAnswer>(), FADE_SECONDS, {.alpha = v ? 1.0 : 0.0});
}

void ShowHideAnswer::refresh() {
  ControllerWithPH::refresh();
  setVisible(false);
}

void ShowHideAnswer::destroy() {
  platform::Tweens::main().killTweensOf(this);
  ControllerWithPH::destroy();
}

}  // namespace tavrin
