/*
 * Hands out content modules, either from the kept list or by checking a path, loading its file and
 * reporting the result as an event. A load runs from swfRequest through loadSWF to loadComplete,
 * and _isLoading stays set between the last two so that a second load cannot replace the loader. A
 * refused path ends in loadComplete too, so listeners deal with a single kind of ending.
 */
#include "book/swf/SWFLoadManager.h"

#include <utility>

#include "book/consts/CommonProps.h"
#include "book/events/LoadEvent.h"
#include "book/utils/AppLocation.h"
#include "book/utils/AppPropsManager.h"
#include "book/utils/PathResolver.h"
#include "book/utils/SWFLoader.h"
#include "core/consts/OS.h"
#include "core/utils/log.h"
#include "platform/time/Loop.h"

namespace gr::vop::zerva {
SWFLoadManager::SWFLoadManager() : _cachingEnabled(AppPropsManager::getText(CommonProps::OS) == OS::IOS) {}

SWFLoadManager::~SWFLoadManager() {
  if (loader) loader->unload();
}

void SWFLoadManager::swfRequest(const std::string& path) {
  if (_cachingEnabled) {
    for (const auto& kept : _cachedSWFs) {
      // A kept module that has no path yet holds an empty optional, which never equals the
      // requested path.
      if (kept->path() == path) {
        dispatchEvent(LoadEvent::withSWF(LoadEvent::IS_LOADED, kept));
        return;
      }
    }
  }
  dispatchEvent(LoadEvent(LoadEvent::IS_LOADING));
  loadSWF(path);
}

void SWFLoadManager::loadSWF(const std::string& path) {
  if (_isLoading) return;
  // Throws std::bad_weak_ptr for a manager not held by shared_ptr, which no answer could reach.
  std::weak_ptr<SWFLoadManager> self = std::static_pointer_cast<SWFLoadManager>(shared_from_this());
  _isLoading = true;
  _loadingPath = path;
  const std::string contentFolder = AppPropsManager::getText(CommonProps::EXTERNAL_SWF_FOLDER);
  std::string refusal = PathResolver::whyOutsideFolder(path, contentFolder);
  // An empty refusal means the path passed the check on its text; only then are links followed on
  // disk.
  if (refusal.empty() &&
      !AppLocation::resolvesInside(AppLocation::folder() / path, AppLocation::folder() / contentFolder)) {
    refusal = "\"" + path + "\" leads outside the content folder through a link";
  }
  if (!refusal.empty()) {
    log("Module not loaded: " + refusal);
    // Posted instead of called directly, so a refusal is reported after swfRequest has returned,
    // as a listener expects of a load.
    platform::Loop::main().post(
        [self] {
          if (auto manager = self.lock()) manager->loadComplete(false);
        },
        self);
    return;
  }
  loader = std::make_shared<SWFLoader>();
  loader->loadSWF((AppLocation::folder() / path).string(),
                  [self](bool success) {
                    if (auto manager = self.lock()) manager->loadComplete(success);
                  },
                  _cachingEnabled);
}

void SWFLoadManager::loadComplete(bool success) {
  std::shared_ptr<IExternalSWF> module;
  if (success && loader) {
    module = std::dynamic_pointer_cast<IExternalSWF>(loader->content());
    if (!module) log("Module not loaded: \"" + _loadingPath + "\" holds no content module");
  }
  // The local pointer keeps the module alive while the loader is unloaded and released, until the
  // event has been dispatched.
  if (module && _cachingEnabled) cacheSWF(module);
  if (loader) loader->unload();
  loader.reset();
  _loadingPath.clear();
  // Idle before the report, so that a listener of "complete" may ask for the next module.
  _isLoading = false;
  dispatchEvent(LoadEvent::withSWF(LoadEvent::COMPLETE, module));
}

void SWFLoadManager::cacheSWF(const std::shared_ptr<IExternalSWF>& swf) { _cachedSWFs.push_back(swf); }

}  // namespace gr::vop::zerva
