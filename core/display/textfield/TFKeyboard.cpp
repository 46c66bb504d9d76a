/*
 * Keeps one replaceable keyboard service, which by default forwards its calls to the static
 * KeyboardManager functions.
 */
#include "core/display/textfield/TFKeyboard.h"

#include "core/display/keyboard/KeyboardManager.h"

namespace gr::vop {

namespace {

class KeyboardManagerService final : public TFKeyboard::Service {
 public:
  bool enabled() const override { return KeyboardManager::enabled(); }
  void registerTarget(ITFManager& target) override { KeyboardManager::registerTarget(target); }
  void unregisterTarget(ITFManager& target) override { KeyboardManager::unregister(target); }
  void focusRequest(ITFManager& target) override { KeyboardManager::focusRequest(target); }
};

std::shared_ptr<TFKeyboard::Service>& slot() {
  // Made at the first call, so it is ready whatever the order in which other statics are
  // initialised.
  static std::shared_ptr<TFKeyboard::Service> s = std::make_shared<KeyboardManagerService>();
  return s;
}

}  // namespace

void TFKeyboard::install(std::shared_ptr<Service> service) {
  // TFManager looks the service up at each use, so one registered with the old service would
  // unregister from the new one.
  slot() = service ? std::move(service) : std::make_shared<KeyboardManagerService>();
}

TFKeyboard::Service& TFKeyboard::service() { return *slot(); }

}  // namespace gr::vop
