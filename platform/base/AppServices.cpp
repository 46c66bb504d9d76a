/*
 * Holds one process-wide services object and turns the host's background and foreground notices
 * into callback runs. The base quit and full-screen requests just set flags that the getters read
 * back. Callbacks live in the object they were registered with, so setCurrent leaves them behind
 * with the old one.
 */
#include "platform/base/AppServices.h"

#include <utility>

#include "platform/base/Diagnostics.h"

namespace platform {
namespace {

std::shared_ptr<AppServices>& currentSlot() {
  static std::shared_ptr<AppServices> services = std::make_shared<AppServices>();
  return services;
}

}  // namespace

AppServices& AppServices::current() { return *currentSlot(); }

void AppServices::setCurrent(std::shared_ptr<AppServices> services) {
  currentSlot() = services ? std::move(services) : std::make_shared<AppServices>();
}

void AppServices::quit() { _quitRequested = true; }

void AppServices::setFullScreenInteractive(bool on) { _fullScreen = on; }

void AppServices::onBackground(std::function<void()> callback) {
  if (callback) _background.push_back(std::move(callback));
}

void AppServices::onForeground(std::function<void()> callback) {
  if (callback) _foreground.push_back(std::move(callback));
}

void AppServices::enterBackground() {
  // A repeated notice stops here, so two calls in a row run the callbacks once.
  if (_inBackground) return;
  _inBackground = true;
  runAll(_background);
}

void AppServices::enterForeground() {
  if (!_inBackground) return;
  _inBackground = false;
  runAll(_foreground);
}

// A callback may add callbacks: the ones present when the change happened run.
void AppServices::runAll(const std::vector<std::function<void()>>& callbacks) {
  // Iterating the member itself would break if a callback's push_back reallocated it.
  auto snapshot = callbacks;
  for (auto& callback : snapshot) guarded(callback);
}

}  // namespace platform
