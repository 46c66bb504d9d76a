/*
 * Creates the button's scaling late: the first frame's script or the first animation call,
 * whichever comes first, builds it through takeDrawnScale(), and later calls reuse it. Both
 * animation overrides make sure it exists before the base runs.
 */
#include "app/display/buttonbar/DruvelaButtonBarButton.h"

#include "core/display/behaviours/AnimationScale.h"
#include "platform/tween/Ease.h"

namespace tavrin {

DruvelaButtonBarButton::DruvelaButtonBarButton() {
  setIsToggle(false);
  setFilters({shadow()});
  // A placed button gets its drawn transform after construction, then its frames.
  addFrameScript(0, [this] { takeDrawnScale(); });
}

const std::shared_ptr<const platform::DropShadowFilter>& DruvelaButtonBarButton::shadow() {
  // Built on the first call and then shared; being const, it cannot be changed through one button
  // for all others.
  static const auto filter = std::make_shared<const platform::DropShadowFilter>(platform::DropShadowFilter::Settings{
      .distance = 1,
      .angle = 1,
      .color = 0x000000,
      .alpha = 1,
      .blurX = 12,
      .blurY = 12,
      .strength = 0.2,
      .quality = 1,
      .inner = false,
      .knockout = false,
      .hideObject = false});
  return filter;
}

void DruvelaButtonBarButton::takeDrawnScale() {
  // A second build would read the scale after the first had set it to 0.
  if (animation) return;
  animation = std::make_shared<gr::vop::AnimationScale>(self<platform::DisplayObject>(), ANIMATION_SECONDS,
                                                        platform::ease::backOut);
}

void DruvelaButtonBarButton::animationInit() {
  takeDrawnScale();
  ButtonBarButton::animationInit();
}

void DruvelaButtonBarButton::animationTerminate() {
  takeDrawnScale();
  ButtonBarButton::animationTerminate();
}

}  // namespace tavrin
