#pragma once

#include <memory>

#include "book/interfaces/IModeResolver.h"
#include "platform/base/Object.h"

namespace tavrin {

/** A path (text data) containing "Module": without "Unit" a ModeModule, with "Unit" a
 *  ModeUnitLesson2. Anything else: a ModeClear. */
class TitlebarModeResolverDervik : public platform::Object, public virtual gr::vop::zerva::IModeResolver {
 public:
  TitlebarModeResolverDervik() = default;

  std::shared_ptr<gr::vop::zerva::IModeBehaviour> resolveModeFromData(const platform::Value& data) override;
};

}  // namespace tavrin
