#pragma once

#include <memory>
#include <optional>

#include "book/display/components/PlaceholderSettings.h"
#include "book/interfaces/ILibraryComponent.h"
#include "book/interfaces/IPlaceholder.h"
#include "core/display/core/CoreMC.h"
#include "platform/doc/Attributes.h"
#include "platform/loader/DocumentAware.h"
#include "platform/reflect/Value.h"

namespace gr::vop::zerva {

/** An invisible drawn clip that marks a component's place and size on a page. Set up on the
 *  stage, it creates its component through LibraryManager, gives it its bounds, its params and
 *  (for a controller) its own children, puts it in its place, removes itself, reports "complete"
 *  and destroys itself.
 *
 *  Placed by a module document, it takes its settings from the attributes of its kind and of the
 *  placing element (the element's win): tv:component, tv:controller ("true"), tv:own-depth
 *  ("true"), tv:locale and tv:params (a JSON object); its first frame calls setup with them. */
class Placeholder : public CoreMC, public virtual IPlaceholder, public platform::loader::DocumentAware {
 public:
  Placeholder();

  /** Throws platform::JsonError when tv:params is no JSON, std::invalid_argument when it is no object. */
  void documentAttributes(const platform::doc::Attributes& symbol, const platform::doc::Attributes& element) override;

  /** Stores both; on the stage, creates the component at once, else nothing happens, then or
   *  later. What creating the component throws (the registry's error for a class it cannot make,
   *  a param its property refuses) reaches the caller, and the placeholder stays. */
  void setup(const PlaceholderSettings& settings, const platform::Value& params = {}) override;

  /** The settings given to setup, or those of the document until then. */
  const std::optional<PlaceholderSettings>& settings() const { return _settings; }
  const platform::Value& params() const { return _params; }
  /** The component created by setup; null until then, and when it created none. */
  const std::shared_ptr<ILibraryComponent>& component() const { return _component; }

 private:
  void createComponent();
  /** Reports completion and destroys itself, creating nothing. */
  void skip();

  std::optional<PlaceholderSettings> _settings;
  platform::Value _params;
  std::shared_ptr<ILibraryComponent> _component;
  bool _placedByDocument = false;
};

}  // namespace gr::vop::zerva
