#pragma once

#include <string>

#include "book/swf/SWFLoadManager.h"

namespace gr::vop::zerva {

/** The master container's load manager: a SWFLoadManager that remembers the path of the load it
 *  started last, so that a load that fails can be named and answered. Held by shared_ptr. */
class ModuleLoadManager : public SWFLoadManager {
 public:
  ModuleLoadManager() = default;

  /** The path of the last load started; empty before the first. A request answered by a kept
   *  module starts no load and leaves it as it was. */
  const std::string& requestedPath() const { return _requestedPath; }

 protected:
  void loadSWF(const std::string& path) override;

 private:
  std::string _requestedPath;
};

}  // namespace gr::vop::zerva
