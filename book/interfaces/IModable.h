#pragma once

#include <memory>

#include "book/interfaces/IModeBehaviour.h"

namespace gr::vop::zerva {

/** Something that shows a mode. */
class IModable {
 public:
  virtual ~IModable() = default;

  virtual void setMode(std::shared_ptr<IModeBehaviour> mode) = 0;
};

}  // namespace gr::vop::zerva
