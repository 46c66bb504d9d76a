/*
 * Fills a class space with the buttons and animating clips, tying C++ types to qualified names and
 * giving their bases and interfaces as strings. The two calls at the top bring in shared button
 * entries, and the rest runs from base to derived, so a base defined here stands above the entries
 * that name it. Where an entry has params, they are stored as setters that take one typed value.
 */
#include "app/display/DisplayComponentClasses.h"

#include <string>

#include "app/display/components/animatingmc/AnimatingMC.h"
#include "app/display/components/animatingmc/InteractiveAnimatingMC.h"
#include "app/display/components/buttons/ButtonIcon.h"
#include "app/display/components/buttons/ButtonWithIcon.h"
#include "app/display/components/buttons/CheckButton.h"
#include "app/display/components/buttons/Checker.h"
#include "app/display/components/buttons/ReturnButton.h"
#include "app/display/components/buttons/SolutionButton.h"
#include "app/display/components/buttons/SolutionButtonWithCheck.h"
#include "app/display/components/buttons/SoundButton.h"
#include "book/display/ButtonClasses.h"
#include "core/display/DisplayComponentClasses.h"

namespace tavrin {

void registerDisplayComponentClasses(platform::ClassSpace& space) {
  gr::vop::defineDisplayComponentClasses(space);
  gr::vop::zerva::defineButtonClasses(space);

  // The compiler does not check these names. A misspelt base still builds, so change a name
  // together with the registration that defines it.
  constexpr const char* CORE_MC = "gr.vop.display.core.CoreMC";
  constexpr const char* BUTTONS = "tavrin.display.components.buttons.";
  const std::string withIcon = std::string(BUTTONS) + "ButtonWithIcon";
  const std::string solution = std::string(BUTTONS) + "SolutionButton";

  space.define<ButtonIcon>(std::string(BUTTONS) + "ButtonIcon").base(CORE_MC);
  space.define<Checker>(std::string(BUTTONS) + "Checker").base(CORE_MC);
  using B = ButtonWithIcon;
  // Each lambda calls its setter on a ButtonWithIcon reference, so the lookup starts at that
  // class. The second parameter fixes the value's type: double for geometry and alpha, bool for
  // "visible", a string that is moved on for "name".
  space.define<B>(withIcon)
      .base("gr.vop.display.components.buttons.CoreButton")
      .implements("gr.vop.zerva.interfaces.IComponentWithPH")
      .property("x", [](B& b, double v) { b.setX(v); })
      .property("y", [](B& b, double v) { b.setY(v); })
      .property("width", [](B& b, double v) { b.setWidth(v); })
      .property("height", [](B& b, double v) { b.setHeight(v); })
      .property("scaleX", [](B& b, double v) { b.setScaleX(v); })
      .property("scaleY", [](B& b, double v) { b.setScaleY(v); })
      .property("rotation", [](B& b, double v) { b.setRotation(v); })
      .property("alpha", [](B& b, double v) { b.setAlpha(v); })
      .property("visible", [](B& b, bool v) { b.setVisible(v); })
      .property("name", [](B& b, std::string v) { b.setName(std::move(v)); });
  space.define<CheckButton>(std::string(BUTTONS) + "CheckButton").base(withIcon);
  space.define<ReturnButton>(std::string(BUTTONS) + "ReturnButton").base(withIcon);
  space.define<SolutionButton>(solution).base(withIcon);
  // The only entry here based on SolutionButton, which gives the chain SolutionButtonWithCheck,
  // SolutionButton, ButtonWithIcon, CoreButton.
  space.define<SolutionButtonWithCheck>(std::string(BUTTONS) + "SolutionButtonWithCheck").base(solution);
  // Based on SimpleButton, not on ButtonWithIcon, so the setters listed for that class are not
  // part of this chain.
  space.define<SoundButton>(std::string(BUTTONS) + "SoundButton")
      .base("gr.vop.zerva.display.components.buttons.SimpleButton")
      .property("frame", &SoundButton::setFrame);

  constexpr const char* ANIMATING_MC = "tavrin.display.components.animatingmc.AnimatingMC";
  space.define<AnimatingMC>(ANIMATING_MC)
      .base("gr.vop.zerva.display.components.ControllerWithPH")
      .implements("gr.vop.display.behaviours.IAnimatable");
  // The string is the name used from outside and may differ from the member: "sound" leads to
  // setSound.
  space.define<InteractiveAnimatingMC>("tavrin.display.components.animatingmc.InteractiveAnimatingMC")
      .base(ANIMATING_MC)
      .property("animateOnClick", &InteractiveAnimatingMC::animateOnClick)
      .property("playSoundOnClick", &InteractiveAnimatingMC::playSoundOnClick)
      .property("sound", &InteractiveAnimatingMC::setSound);
}

}  // namespace tavrin
