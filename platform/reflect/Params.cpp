/*
 * Writes the entries of a record to an object's properties and turns a ValueError raised by a
 * property into a ParamError that names the key.
 */
#include "platform/reflect/Params.h"

namespace platform {

// The base is built first, so the message copies key before it is moved into _key.
ParamError::ParamError(std::string key, const std::string& reason)
    : std::runtime_error("Param \"" + key + "\": " + reason), _key(std::move(key)) {}

void applyParams(const ClassInfo& info, Object& target, const Value& params) {
  if (params.isNull()) return;
  for (const auto& [key, value] : params.asRecord()) {
    const ClassInfo::Property* property = info.findProperty(key);
    if (!property) continue;
    try {
      property->set(target, value);
    } catch (const ValueError& error) {
      throw ParamError(key, error.what());
    }
  }
}

void applyParams(const ClassSpace& space, Object& target, const Value& params) {
  // Tested before classOf, which is not asked for empty params.
  if (params.isNull() || params.size() == 0) return;
  applyParams(space.classOf(target), target, params);
}

}  // namespace platform
