#pragma once

#include <memory>
#include <string>

#include "book/display/components/buttons/QuitButton.h"
#include "book/interfaces/ILibraryComponent.h"
#include "book/interfaces/IModable.h"
#include "book/interfaces/IModeBehaviour.h"
#include "book/interfaces/IModeResolver.h"
#include "core/display/core/CoreMC.h"
#include "platform/reflect/Value.h"

namespace gr::vop::zerva {

/** The bar at the top of every module: a drawn clip whose frame and texts a mode sets, and the
 *  quit button (its first drawn QuitButton child), hidden on touch screens and elsewhere opening
 *  the screen of quitScreenClass through ScreensManager. Abstract: subclasses give the resolver
 *  and the screen class. */
class Titlebar : public CoreMC, public virtual ILibraryComponent, public virtual IModable {
 public:
  /** Takes the quit button when it has none yet. Props "hasTouchscreen" set: hides it; otherwise
   *  listens to its "btnClicked" (once, however often called). */
  void activate() override;
  /** Stops listening to the quit button. */
  void deactivate() override;

  /** Keeps the mode, makes this bar its owner, then applies it. */
  void setMode(std::shared_ptr<IModeBehaviour> mode) override;

  const std::shared_ptr<IModeBehaviour>& mode() const { return _mode; }
  const std::shared_ptr<IModeResolver>& modeResolver() const { return _modeResolver; }
  /** The registry name of the screen that the quit button opens. */
  const std::string& quitScreenClass() const { return _quitScreenClass; }
  const std::shared_ptr<QuitButton>& quitButton() const { return _quitButton; }

  /** The path of the nearest module (IExternalSWF) above the object, or null when there is none
   *  or it has no path. */
  static platform::Value modulePathOf(const platform::DisplayObject& object);

 protected:
  Titlebar();

  /** The base's, then activate, then the mode the resolver gives for the module's path. */
  void initWithStage(platform::Event* event = nullptr) override;

  std::shared_ptr<IModeResolver> _modeResolver;
  std::string _quitScreenClass;

 private:
  void quitClicked();

  std::shared_ptr<IModeBehaviour> _mode;
  std::shared_ptr<QuitButton> _quitButton;
};

}  // namespace gr::vop::zerva
