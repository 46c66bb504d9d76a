/*
 * Carries a module inside an event's data record and recovers it by casts, so that a listener
 * holding only a platform event can ask for it.
 */
#include "book/events/LoadEvent.h"

#include <utility>

namespace gr::vop::zerva {

LoadEvent::LoadEvent(std::string type, platform::Value data, bool bubbles, bool cancelable)
    : EventWithData(std::move(type), std::move(data), bubbles, cancelable) {}

LoadEvent LoadEvent::withSWF(std::string type, const std::shared_ptr<IExternalSWF>& swf) {
  platform::Value module;
  // A null module, or one that is no platform object, leaves the value null; the record then still
  // has its "swf" key.
  if (auto object = std::dynamic_pointer_cast<platform::Object>(swf)) module = platform::Value(std::move(object));
  return LoadEvent(std::move(type), platform::Value::record({{"swf", std::move(module)}}));
}

std::shared_ptr<IExternalSWF> LoadEvent::swf() const { return swfOf(*this); }

std::shared_ptr<IExternalSWF> LoadEvent::swfOf(const platform::Event& event) {
  const auto* withData = dynamic_cast<const EventWithData*>(&event);
  if (!withData || !withData->data.isRecord()) return nullptr;
  const platform::Value& module = withData->data.get("swf");
  if (!module.isObject()) return nullptr;
  return std::dynamic_pointer_cast<IExternalSWF>(module.asObject());
}

}  // namespace gr::vop::zerva
