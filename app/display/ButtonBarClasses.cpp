/*
 * Registers the button bars, their buttons and the unit indicator in a class space under qualified
 * names. The book's bar and bar button come first, since the app's own classes refer to them by
 * name as bases. Each full name is a package prefix joined to a class name, so a base matches only
 * if both are spelled as they were defined.
 */
#include "app/display/ButtonBarClasses.h"

#include <string>

#include "app/display/buttonbar/DruvelaButtonBar.h"
#include "app/display/buttonbar/DruvelaButtonBarButton.h"
#include "app/display/buttonbar/DruvelaButtonBarWithKeyboard.h"
#include "app/display/buttonbar/SubMenuButton.h"
#include "app/display/buttonbar/UnitIndicator.h"
#include "book/display/buttonbar/ButtonBar.h"
#include "book/display/buttonbar/ButtonBarButton.h"
#include "core/utils/AbstractClassEnforcer.h"

namespace tavrin {

void registerButtonBarClasses(platform::ClassSpace& space) {
  using gr::vop::AbstractClassEnforcer;
  constexpr const char* CORE_MC = "gr.vop.display.core.CoreMC";
  constexpr const char* CORE_BUTTON = "gr.vop.display.components.buttons.CoreButton";
  constexpr const char* BUTTON_BAR_INTERFACE = "gr.vop.zerva.interfaces.IButtonBar";
  constexpr const char* BAR_BUTTON_INTERFACE = "gr.vop.zerva.interfaces.IButtonBarButton";

  const std::string book = "gr.vop.zerva.display.buttonbar.";
  const std::string bar = book + "ButtonBar";
  const std::string barButton = book + "ButtonBarButton";
  // The refusing factory makes this name usable as a base but not for creating an instance; the
  // bar button below is treated the same way.
  space.define<gr::vop::zerva::ButtonBar>(bar)
      .base(CORE_MC)
      .implements(BUTTON_BAR_INTERFACE)
      .factory(AbstractClassEnforcer::refusingFactory());
  space.define<gr::vop::zerva::ButtonBarButton>(barButton)
      .base(CORE_BUTTON)
      .implements(BAR_BUTTON_INTERFACE)
      .implements("gr.vop.display.behaviours.IAnimatable")
      .factory(AbstractClassEnforcer::refusingFactory());

  const std::string app = "tavrin.display.buttonbar.";
  // Takes the book's bar button as its base and adds the keyboard interface on top.
  space.define<DruvelaButtonBarButton>(app + "DruvelaButtonBarButton")
      .base(barButton)
      .implements("gr.vop.display.keyboard.IKeyboardRelated");
  space.define<DruvelaButtonBar>(app + "DruvelaButtonBar").base(bar);
  // Extends the app's own bar rather than the book's, so it has to follow the definition above.
  space.define<DruvelaButtonBarWithKeyboard>(app + "DruvelaButtonBarWithKeyboard").base(app + "DruvelaButtonBar");
  // Stands directly on the core button, so the bar button's interfaces are not declared for it.
  space.define<SubMenuButton>(app + "SubMenuButton").base(CORE_BUTTON);
  space.define<UnitIndicator>(app + "UnitIndicator").base(CORE_MC);
}

}  // namespace tavrin
