/*
 * Sets the button's shadow at construction but binds its scale animation only after the base's
 * stage set-up has run.
 */
#include "app/containers/menus/lesson/LessonNaviButton.h"

#include "app/containers/menus/MenuShadow.h"
#include "core/display/behaviours/AnimationScale.h"

namespace tavrin {

LessonNaviButton::LessonNaviButton() { setFilters({MenuShadow::filter()}); }

void LessonNaviButton::setAnimation() {}

void LessonNaviButton::initWithStage(platform::Event* event) {
  NavigationButton::initWithStage(event);
  animation = std::make_shared<gr::vop::AnimationScale>(self<platform::DisplayObject>());
}

}  // namespace tavrin
