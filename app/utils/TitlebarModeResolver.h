#pragma once

#include <memory>

#include "book/interfaces/IModeResolver.h"
#include "platform/base/Object.h"

namespace tavrin {

/** This application's resolver: a new ModeClear, whatever the data. */
class TitlebarModeResolver : public platform::Object, public virtual gr::vop::zerva::IModeResolver {
 public:
  TitlebarModeResolver() = default;

  std::shared_ptr<gr::vop::zerva::IModeBehaviour> resolveModeFromData(const platform::Value& data) override;
};

}  // namespace tavrin
