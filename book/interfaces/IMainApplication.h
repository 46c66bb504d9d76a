#pragma once

#include <memory>

#include "platform/display/DisplayObject.h"

namespace gr::vop::zerva {

/** The main application, stored under props "main". */
class IMainApplication {
 public:
  virtual ~IMainApplication() = default;

  /** Ends the application. */
  virtual void quit() = 0;
  /** Has the object drawn from a bitmap cache that follows its full transform. */
  virtual void cacheObjectAsBmpMatrix(const std::shared_ptr<platform::DisplayObject>& displayObject) = 0;
};

}  // namespace gr::vop::zerva
