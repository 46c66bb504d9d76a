/*
 * Wires a drawn bar to its module: once on the stage it finds its quit button, then walks up its
 * parents to the module's path, which the resolver turns into the mode to apply. A press on the
 * button opens the quit screen.
 */
#include "book/display/titlebar/Titlebar.h"

#include <utility>

#include "book/consts/CommonProps.h"
#include "book/interfaces/IExternalSWF.h"
#include "book/utils/AppPropsManager.h"
#include "book/utils/ScreensManager.h"
#include "core/display/components/buttons/ButtonEvent.h"
#include "platform/display/Container.h"

namespace gr::vop::zerva {

Titlebar::Titlebar() = default;

void Titlebar::initWithStage(platform::Event* event) {
  CoreMC::initWithStage(event);
  activate();
  if (_modeResolver) setMode(_modeResolver->resolveModeFromData(modulePathOf(*this)));
}

void Titlebar::activate() {
  CoreMC::activate();
  if (!_quitButton) _quitButton = getFirstChildOfType<QuitButton>();
  if (!_quitButton) return;
  if (AppPropsManager::getFlag(CommonProps::HAS_TOUCHSCREEN)) {
    _quitButton->setVisible(false);
    return;
  }
  _quitButton->addEventListener(ButtonEvent::CLICKED, listener(&Titlebar::quitClicked));
}

void Titlebar::deactivate() {
  CoreMC::deactivate();
  if (_quitButton) _quitButton->removeEventListener(ButtonEvent::CLICKED, listener(&Titlebar::quitClicked));
}

void Titlebar::setMode(std::shared_ptr<IModeBehaviour> mode) {
  _mode = std::move(mode);
  if (!_mode) return;
  // The owner comes first, because apply does nothing on a mode without one.
  _mode->setOwner(self<platform::DisplayObject>());
  _mode->apply();
}

platform::Value Titlebar::modulePathOf(const platform::DisplayObject& object) {
  for (const platform::Container* up = object.parent(); up; up = up->parent()) {
    if (auto* module = dynamic_cast<const IExternalSWF*>(up)) {
      auto path = module->path();
      // The nearest module ends the search even when it has no path, so an outer module's path is
      // never taken.
      return path ? platform::Value(*path) : platform::Value();
    }
  }
  return {};
}

void Titlebar::quitClicked() { ScreensManager::addScreen(_quitScreenClass); }

}  // namespace gr::vop::zerva
