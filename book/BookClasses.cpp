/*
 * Registers interface names, and the interfaces each one extends, in a class space by name alone,
 * with no C++ type bound to them. Names outside gr.vop.zerva, such as gr.vop.interfaces.ICoreMC,
 * are only referred to here and belong to the toolkit.
 */
#include "book/BookClasses.h"

namespace gr::vop::zerva {

void defineBookClasses(platform::ClassSpace& space) {
  space.define("gr.vop.zerva.interfaces.ILibraryComponent");
  space.define("gr.vop.zerva.interfaces.IExternalSWF").implements("gr.vop.interfaces.ICoreMC");
  space.define("gr.vop.zerva.interfaces.IButtonBar").implements("gr.vop.zerva.interfaces.ILibraryComponent");
  space.define("gr.vop.zerva.interfaces.IButtonBarButton")
      .implements("gr.vop.display.behaviours.IAnimatable")
      .implements("gr.vop.interfaces.IButton");
  space.define("gr.vop.zerva.interfaces.INavigationButton")
      .implements("gr.vop.display.behaviours.IAnimatable")
      .implements("gr.vop.zerva.interfaces.ILibraryComponent");
  space.define("gr.vop.zerva.interfaces.IMainApplication");
}

}  // namespace gr::vop::zerva
