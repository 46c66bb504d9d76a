/*
 * Ties the book's placeholder, placed-component, page and loader types to their qualified names in
 * a class space, together with the interfaces they implement. Interfaces come first, then the
 * classes that name them, and ControllerWithPH follows the ComponentWithPH it has as base. Only
 * ComponentWithPH gets properties, each a setter that takes an already typed value.
 */
#include "book/BookRuntimeClasses.h"

#include <string>

#include "book/display/components/ComponentWithPH.h"
#include "book/display/components/ControllerWithPH.h"
#include "book/display/components/Page.h"
#include "book/display/components/Placeholder.h"
#include "book/utils/SWFLoader.h"

namespace gr::vop::zerva {
namespace {

constexpr const char* CORE_MC = "gr.vop.display.core.CoreMC";
// Only referred to here: defineBookClasses is what defines this interface, so the space needs that
// call as well.
constexpr const char* I_LIBRARY_COMPONENT = "gr.vop.zerva.interfaces.ILibraryComponent";
constexpr const char* I_COMPONENT_WITH_PH = "gr.vop.zerva.interfaces.IComponentWithPH";
constexpr const char* I_CONTROLLER_WITH_PH = "gr.vop.zerva.interfaces.IControllerWithPH";
constexpr const char* I_PLACEHOLDER = "gr.vop.zerva.interfaces.IPlaceholder";
constexpr const char* I_REFRESH_OBSERVER = "gr.vop.zerva.interfaces.IRefreshObserver";
constexpr const char* COMPONENT_WITH_PH = "gr.vop.zerva.display.components.ComponentWithPH";

}  // namespace

void defineBookRuntimeClasses(platform::ClassSpace& space) {
  space.define("gr.vop.zerva.interfaces.IProps");
  space.define(I_REFRESH_OBSERVER);
  space.define("gr.vop.zerva.interfaces.ILibrary");
  space.define(I_PLACEHOLDER);
  space.define(I_COMPONENT_WITH_PH).implements(I_LIBRARY_COMPONENT);
  space.define(I_CONTROLLER_WITH_PH).implements(I_COMPONENT_WITH_PH);

  space.define<Placeholder>("gr.vop.zerva.display.components.Placeholder").base(CORE_MC).implements(I_PLACEHOLDER);

  using C = ComponentWithPH;
  // Each property pairs a name with a lambda whose parameter type is the type of value it takes:
  // double for geometry and alpha, bool for the switches, std::string for the name. A new property
  // needs its entry here to be set by name.
  space.define<C>(COMPONENT_WITH_PH)
      .base(CORE_MC)
      .implements(I_COMPONENT_WITH_PH)
      .implements(I_REFRESH_OBSERVER)
      .property("x", [](C& c, double v) { c.setX(v); })
      .property("y", [](C& c, double v) { c.setY(v); })
      .property("width", [](C& c, double v) { c.setWidth(v); })
      .property("height", [](C& c, double v) { c.setHeight(v); })
      .property("scaleX", [](C& c, double v) { c.setScaleX(v); })
      .property("scaleY", [](C& c, double v) { c.setScaleY(v); })
      .property("rotation", [](C& c, double v) { c.setRotation(v); })
      .property("alpha", [](C& c, double v) { c.setAlpha(v); })
      .property("visible", [](C& c, bool v) { c.setVisible(v); })
      .property("name", [](C& c, std::string v) { c.setName(std::move(v)); })
      .property("mouseEnabled", [](C& c, bool v) { c.setMouseEnabled(v); })
      .property("mouseChildren", [](C& c, bool v) { c.setMouseChildren(v); });

  // Binds no properties of its own; its base entry is the one that carries them.
  space.define<ControllerWithPH>("gr.vop.zerva.display.components.ControllerWithPH")
      .base(COMPONENT_WITH_PH)
      .implements(I_CONTROLLER_WITH_PH);
  space.define<Page>("gr.vop.zerva.display.components.Page").base(CORE_MC);
  space.define<SWFLoader>("gr.vop.zerva.utils.SWFLoader");
}

}  // namespace gr::vop::zerva
