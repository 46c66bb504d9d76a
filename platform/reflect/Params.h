#pragma once

#include <stdexcept>
#include <string>

#include "platform/base/Object.h"
#include "platform/reflect/ClassInfo.h"
#include "platform/reflect/ClassSpace.h"
#include "platform/reflect/Value.h"

namespace platform {

/** A param whose value its property cannot take: what() reads `Param "speed": <reason>`. */
class ParamError : public std::runtime_error {
 public:
  ParamError(std::string key, const std::string& reason);

  const std::string& key() const { return _key; }

 private:
  std::string _key;
};

/** Assigns each key of the params record (in record order) that names a property of the class,
 *  its own or a base's; other keys are ignored, null params do nothing. The first value that
 *  cannot be converted throws ParamError and leaves the later keys unassigned. */
void applyParams(const ClassInfo& info, Object& target, const Value& params);
/** As above with the object's class in that space; throws ClassNotFoundError when it has none
 *  and the params are not empty. */
void applyParams(const ClassSpace& space, Object& target, const Value& params);

}  // namespace platform
