/*
 * Keeps the button transparent from construction until its fade runs, and adds the shadow after
 * the base's component set-up.
 */
#include "app/containers/menus/unit/UnitNaviButton.h"

#include "app/containers/menus/MenuShadow.h"
#include "core/display/behaviours/AnimationFade.h"

namespace tavrin {

UnitNaviButton::UnitNaviButton() { setAlpha(0); }

void UnitNaviButton::initWithStage(platform::Event* event) {
  NaviButtonWithContent::initWithStage(event);
  // A fade that is already bound is kept; any other animation, or none, gives way to a new one.
  if (!std::dynamic_pointer_cast<gr::vop::AnimationFade>(animation))
    animation = std::make_shared<gr::vop::AnimationFade>(self<platform::DisplayObject>());
}

void UnitNaviButton::initWithComponents() {
  NaviButtonWithContent::initWithComponents();
  setFilters({MenuShadow::filter()});
}

}  // namespace tavrin
