/*
 * Registers the animation behaviours and the button bases in a class space, each base ahead of the
 * classes that name it. The button part builds on CoreMC and IButton, names that defineCoreClasses
 * puts into the space.
 */
#include "core/display/DisplayComponentClasses.h"

#include "core/display/behaviours/Animation.h"
#include "core/display/behaviours/AnimationFade.h"
#include "core/display/behaviours/AnimationNone.h"
#include "core/display/behaviours/AnimationScale.h"
#include "core/display/components/buttons/ButtonWithLabel.h"
#include "core/display/components/buttons/CoreButton.h"
#include "core/utils/AbstractClassEnforcer.h"

namespace gr::vop {

void defineDisplayComponentClasses(platform::ClassSpace& space) {
  constexpr const char* I_BEHAVIOUR = "gr.vop.display.behaviours.IAnimationBehaviour";
  constexpr const char* ANIMATION = "gr.vop.display.behaviours.Animation";
  space.define(I_BEHAVIOUR);
  // The interface is declared on Animation alone; the three behaviours below are tied to it
  // through their base.
  space.define<Animation>(ANIMATION).implements(I_BEHAVIOUR);
  space.define<AnimationNone>("gr.vop.display.behaviours.AnimationNone").base(ANIMATION);
  space.define<AnimationScale>("gr.vop.display.behaviours.AnimationScale").base(ANIMATION);
  space.define<AnimationFade>("gr.vop.display.behaviours.AnimationFade").base(ANIMATION);

  constexpr const char* CORE_BUTTON = "gr.vop.display.components.buttons.CoreButton";
  // Base and interface are given as strings, so they must match the names in defineCoreClasses
  // letter for letter.
  space.define<CoreButton>(CORE_BUTTON)
      .base("gr.vop.display.core.CoreMC")
      .implements("gr.vop.interfaces.IButton")
      .factory(AbstractClassEnforcer::refusingFactory());
  space.define<ButtonWithLabel>("gr.vop.display.components.buttons.ButtonWithLabel")
      .base(CORE_BUTTON)
      .factory(AbstractClassEnforcer::refusingFactory());
}

}  // namespace gr::vop
