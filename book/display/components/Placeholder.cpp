/*
 * Turns a placeholder into the component its settings name. The settings come from document
 * attributes, passed to setup by a script on the first frame, or from a direct call of setup; both
 * ways reach createComponent only on the stage. There the object is made and checked, given
 * bounds, params and children, and swapped in for the placeholder, which then reports complete and
 * destroys itself. A component meant for another locale is not made, but completion is still
 * reported.
 */
#include "book/display/components/Placeholder.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "book/interfaces/IComponentWithPH.h"
#include "book/interfaces/IControllerWithPH.h"
#include "book/library/LibraryManager.h"
#include "book/utils/AppPropsManager.h"
#include "platform/events/Event.h"
#include "platform/reflect/Json.h"

namespace gr::vop::zerva {
namespace {

/** The element's value of the attribute when it has one, else the kind's; null when neither has. */
const std::string* attribute(const platform::doc::Attributes& symbol, const platform::doc::Attributes& element,
                             std::string_view name) {
  // Only the pointer is tested, so an empty value found on the element still hides the kind's.
  if (const std::string* value = element.find(name)) return value;
  return symbol.find(name);
}

bool isTrue(const std::string* value) { return value && *value == "true"; }

}  // namespace

Placeholder::Placeholder() {
  setVisible(false);
  // The content's first frame: setup with the settings the document gave.
  addFrameScript(0, [this] {
    if (!_placedByDocument || !_settings) return;
    // Passes copies, because setup assigns its arguments to these same members.
    PlaceholderSettings settings = *_settings;
    platform::Value params = _params;
    setup(settings, params);
  });
}

void Placeholder::documentAttributes(const platform::doc::Attributes& symbol, const platform::doc::Attributes& element) {
  const std::string* component = attribute(symbol, element, "component");
  // Without a component name nothing is stored, and the frame script then has no document settings
  // to act on.
  if (!component) return;
  std::optional<std::string> locale;
  if (const std::string* value = attribute(symbol, element, "locale"); value && !value->empty()) locale = *value;
  platform::Value params;
  if (const std::string* text = attribute(symbol, element, "params"); text && !text->empty()) {
    params = platform::parseJson(*text);
    // A JSON null is let through as no params; arrays, numbers and strings are refused.
    if (!params.isRecord() && !params.isNull())
      throw std::invalid_argument("The params of a placeholder of \"" + *component + "\" are not a JSON object");
  }
  _settings = PlaceholderSettings(*component, isTrue(attribute(symbol, element, "controller")),
                                  isTrue(attribute(symbol, element, "own-depth")), std::move(locale));
  _params = std::move(params);
  _placedByDocument = true;
}

void Placeholder::setup(const PlaceholderSettings& settings, const platform::Value& params) {
  _settings = settings;
  _params = params;
  if (stage()) createComponent();
}

void Placeholder::createComponent() {
  // Holds a reference for the whole call: leaving the parent may drop the last other owner, while
  // the report and destroy still have to run.
  auto keepAlive = shared_from_this();
  const PlaceholderSettings& settings = *_settings;

  if (settings.locale) {
    platform::Value current = AppPropsManager::getProp("currentLocale");
    // An unset current locale never skips. With "el" in the settings and "en" as the current
    // locale nothing is created; with "el" in both the component is made.
    if (!current.isNull() && !(current == platform::Value(*settings.locale))) {
      skip();
      return;
    }
  }

  std::shared_ptr<ILibraryComponent> made = LibraryManager::getObject(settings.componentType);
  auto object = std::dynamic_pointer_cast<platform::DisplayObject>(made);
  auto component = std::dynamic_pointer_cast<IComponentWithPH>(made);
  // The type checks come before any change to the drawing, so a throw here leaves the placeholder
  // and its children in place.
  if (!object || !component) {
    throw std::invalid_argument("The class \"" + settings.componentType + "\" cannot be placed by a placeholder");
  }
  std::shared_ptr<IControllerWithPH> controller;
  if (settings.isController) {
    controller = std::dynamic_pointer_cast<IControllerWithPH>(made);
    if (!controller) throw std::invalid_argument("The class \"" + settings.componentType + "\" is not a controller");
  }
  _component = made;

  // Bounds and params are given before the component joins the parent, so it has both when it
  // first meets the stage.
  component->setBounds(platform::Rectangle{x(), y(), width(), height()});
  component->initWithParams(_params);

  if (controller) {
    std::vector<platform::DisplayObjectPtr> children;
    // Taking index 0 each time empties the placeholder while keeping the children in their drawn
    // order.
    children.reserve(static_cast<std::size_t>(numChildren()));
    while (numChildren() > 0) children.push_back(removeChildAt(0));
    controller->addChildren(children);
  }

  if (platform::Container* container = parent()) {
    if (settings.addToSelfIndex) {
      // Inserted at the placeholder's index, say 2, the component pushes the placeholder to 3;
      // removing that one leaves the component at 2.
      container->addChildAt(object, container->getChildIndex(this));
    } else {
      container->addChild(object);
    }
    // The parent is asked for again, since adding the component may run code that has already
    // taken the placeholder out.
    if (parent() == container) container->removeChild(this);
  }

  // Sent after the swap, so a controller waiting for this report finds the component among its
  // children.
  dispatchEvent(platform::Event(platform::Event::COMPLETE));
  destroy();
}

void Placeholder::skip() {
  // A skipped placeholder must report too, or a controller waiting for it would not start.
  dispatchEvent(platform::Event(platform::Event::COMPLETE));
  destroy();
}

}  // namespace gr::vop::zerva
