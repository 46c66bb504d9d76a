/*
 * Declares a stateless resolver, used through the IModeResolver interface, whose answer is handed
 * over as a shared pointer.
 */
#pragma once

#include <memory>

#include "book/interfaces/IModeResolver.h"
#include "platform/base/Object.h"

namespace tavrin {

/** A new ModeClear, whatever the data. */
class TitlebarModeResolverDemo : public platform::Object, public virtual gr::vop::zerva::IModeResolver {
 public:
  TitlebarModeResolverDemo() = default;

  std::shared_ptr<gr::vop::zerva::IModeBehaviour> resolveModeFromData(const platform::Value& data) override;
};

}  // namespace tavrin
