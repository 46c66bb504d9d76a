#include "book/containers/ModuleLoadManager.h"

namespace gr::vop::zerva {

void ModuleLoadManager::loadSWF(const std::string& path) {
  // A request during a load starts nothing, so the path under way stays the one to name.
  if (!isLoading()) _requestedPath = path;
  SWFLoadManager::loadSWF(path);
}

}  // namespace gr::vop::zerva
