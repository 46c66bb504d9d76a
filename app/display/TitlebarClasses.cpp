/*
 * Registers the title bar, the screens, the title bar's modes and the resolvers in a class space.
 * Interfaces come first, then each family from its base down, so names from this function are
 * defined before they are used. Bases meant only for deriving get a factory from
 * AbstractClassEnforcer, while the classes built on them set none here.
 */
#include "app/display/TitlebarClasses.h"

#include <string>

#include "app/display/screens/DruvelaQuitScreen.h"
#include "app/display/titlebar/DruvelaTitlebar.h"
#include "app/display/titlebar/modes/Mode.h"
#include "app/display/titlebar/modes/ModeClear.h"
#include "app/display/titlebar/modes/ModeModule.h"
#include "app/display/titlebar/modes/ModeModuleUnit.h"
#include "app/display/titlebar/modes/ModeUnitLesson.h"
#include "app/display/titlebar/modes/ModeUnitLesson2.h"
#include "app/utils/TitlebarModeResolver.h"
#include "app/utils/TitlebarModeResolverDemo.h"
#include "app/utils/TitlebarModeResolverDervik.h"
#include "app/utils/TitlebarModeResolverQuillon.h"
#include "book/display/screens/QuitScreen.h"
#include "book/display/screens/Screen.h"
#include "book/display/titlebar/Titlebar.h"
#include "core/utils/AbstractClassEnforcer.h"

namespace tavrin {

void registerTitlebarClasses(platform::ClassSpace& space) {
  using gr::vop::AbstractClassEnforcer;
  constexpr const char* CORE_MC = "gr.vop.display.core.CoreMC";
  constexpr const char* LIBRARY_COMPONENT = "gr.vop.zerva.interfaces.ILibraryComponent";
  constexpr const char* MODE_BEHAVIOUR = "gr.vop.zerva.interfaces.IModeBehaviour";
  constexpr const char* MODE_RESOLVER = "gr.vop.zerva.interfaces.IModeResolver";
  constexpr const char* MODABLE = "gr.vop.zerva.interfaces.IModable";
  // Names without a C++ type; the title bar, mode and resolver entries below refer to them through
  // implements().
  space.define(MODE_BEHAVIOUR);
  space.define(MODE_RESOLVER);
  space.define(MODABLE);

  constexpr const char* TITLEBAR = "gr.vop.zerva.display.titlebar.Titlebar";
  // The interfaces are listed on this base entry only, and DruvelaTitlebar names just its base.
  space.define<gr::vop::zerva::Titlebar>(TITLEBAR)
      .base(CORE_MC)
      .implements(LIBRARY_COMPONENT)
      .implements(MODABLE)
      .factory(AbstractClassEnforcer::refusingFactory());
  space.define<DruvelaTitlebar>("tavrin.display.titlebar.DruvelaTitlebar").base(TITLEBAR);

  constexpr const char* SCREEN = "gr.vop.zerva.display.screens.Screen";
  constexpr const char* QUIT_SCREEN = "gr.vop.zerva.display.screens.QuitScreen";
  space.define<gr::vop::zerva::Screen>(SCREEN)
      .base(CORE_MC)
      .implements(LIBRARY_COMPONENT)
      .implements("gr.vop.display.behaviours.IAnimatable")
      .factory(AbstractClassEnforcer::refusingFactory());
  // The refusing factory is given again although Screen already has one, so each abstract entry
  // states it for itself. DruvelaQuitScreen, the concrete screen, sets no factory.
  space.define<gr::vop::zerva::QuitScreen>(QUIT_SCREEN).base(SCREEN).factory(AbstractClassEnforcer::refusingFactory());
  // The name is taken from the class's constant, so code that uses the constant and this entry
  // agree.
  space.define<DruvelaQuitScreen>(DruvelaQuitScreen::CLASS_NAME).base(QUIT_SCREEN);

  constexpr const char* MODES = "tavrin.display.titlebar.modes.";
  const std::string mode = std::string(MODES) + "Mode";
  // Unlike Titlebar and Screen, this base keeps the default factory. It alone names the mode
  // interface, and the modes below reach it through their base.
  space.define<Mode>(mode).implements(MODE_BEHAVIOUR);
  space.define<ModeClear>(std::string(MODES) + "ModeClear").base(mode);
  space.define<ModeModule>(std::string(MODES) + "ModeModule").base(mode);
  space.define<ModeModuleUnit>(std::string(MODES) + "ModeModuleUnit").base(mode);
  space.define<ModeUnitLesson>(std::string(MODES) + "ModeUnitLesson").base(mode);
  // Based on Mode like the others, not on ModeUnitLesson, so a change to that entry does not touch
  // this one.
  space.define<ModeUnitLesson2>(std::string(MODES) + "ModeUnitLesson2").base(mode);

  // The resolvers have no common base entry, so each must name the resolver interface itself. A
  // new one that leaves it out would have no link to it in the class space.
  space.define<TitlebarModeResolver>("tavrin.utils.TitlebarModeResolver").implements(MODE_RESOLVER);
  space.define<TitlebarModeResolverDemo>("tavrin.utils.TitlebarModeResolverDemo").implements(MODE_RESOLVER);
  space.define<TitlebarModeResolverQuillon>("tavrin.utils.TitlebarModeResolverQuillon").implements(MODE_RESOLVER);
  space.define<TitlebarModeResolverDervik>("tavrin.utils.TitlebarModeResolverDervik").implements(MODE_RESOLVER);
}

}  // namespace tavrin
