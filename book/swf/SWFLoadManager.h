#pragma once

#include <memory>
#include <string>
#include <vector>

#include "book/interfaces/IExternalSWF.h"
#include "platform/events/EventDispatcher.h"

namespace gr::vop::zerva {

class SWFLoader;

/** Loads content modules by path, one at a time, and reports them with LoadEvent. Where props
 *  "os" is "iOS" it loads them into the application's own class space and keeps every one for
 *  reuse by path; elsewhere each load makes a new module in a class space of its own below the
 *  application's. Held by shared_ptr. */
class SWFLoadManager : public platform::EventDispatcher {
 public:
  /** Caching is fixed here, from props "os". */
  SWFLoadManager();
  ~SWFLoadManager() override;

  /** A kept module of that path: "isLoaded" with it, before this returns. Otherwise "isLoading",
   *  then a load that ends with "complete" on a later turn, carrying the module or, when the file
   *  cannot be loaded, none. A path that does not lie in the content folder (absolute, with a ".."
   *  segment, or below another folder) is logged and fails like a missing file. A request while a
   *  load is under way starts nothing and is never answered. */
  void swfRequest(const std::string& path);

  bool isLoading() const { return _isLoading; }
  bool cachingEnabled() const { return _cachingEnabled; }
  /** The kept modules in load order; always empty without caching. */
  const std::vector<std::shared_ptr<IExternalSWF>>& cachedSWFs() const { return _cachedSWFs; }

 protected:
  /** Starts the load of path unless one is under way. */
  virtual void loadSWF(const std::string& path);
  /** Ends the load under way: keeps the module when caching, then reports "complete". */
  virtual void loadComplete(bool success);
  virtual void cacheSWF(const std::shared_ptr<IExternalSWF>& swf);

  /** The loader of the load under way; null when idle. */
  std::shared_ptr<SWFLoader> loader;

 private:
  std::vector<std::shared_ptr<IExternalSWF>> _cachedSWFs;
  std::string _loadingPath;
  bool _isLoading = false;
  const bool _cachingEnabled;
};

}  // namespace gr::vop::zerva
