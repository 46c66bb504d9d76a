#pragma once

#include <memory>

#include "book/interfaces/IModeBehaviour.h"
#include "platform/reflect/Value.h"

namespace gr::vop::zerva {

/** Picks a mode from data (the title bar passes its module's path). */
class IModeResolver {
 public:
  virtual ~IModeResolver() = default;

  /** A new mode object at every call, never null; data of any kind. */
  virtual std::shared_ptr<IModeBehaviour> resolveModeFromData(const platform::Value& data) = 0;
};

}  // namespace gr::vop::zerva
