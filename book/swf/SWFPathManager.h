#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/base/Object.h"

namespace gr::vop::zerva {

/** One content module's place in the content tree: from the module's own URL, its path, the root
 *  prefix and its parent, and, by trying to read their files, its previous and next modules. Held
 *  by shared_ptr; a probe never answers into a manager that is gone. */
class SWFPathManager : public platform::Object {
 public:
  SWFPathManager() = default;

  /** Once per object. path, pathToRoot and pathToParent are known when it returns; callBack runs
   *  once both neighbours are known: before init returns for a module whose folder has no
   *  number, otherwise on a later turn, after the second probe has answered. Throws
   *  std::logic_error on a second call. */
  void init(const std::string& url, std::function<void()> callBack);
  /** The module path that init works out from the URL, without probing anything. */
  static std::string pathOf(const std::string& url);

  const std::string& path() const { return _path; }
  /** The decoded URL before the content folder name; empty for the application's own modules. */
  const std::string& pathToRoot() const { return _pathToRoot; }
  const std::optional<std::string>& pathToParent() const { return _pathToParent; }
  /** Set only when the previous module exists; valid once the callback has run. */
  const std::optional<std::string>& pathToPrevious() const { return _pathToPrevious; }
  const std::optional<std::string>& pathToNext() const { return _pathToNext; }
  bool isFirst() const { return _isFirst; }
  bool isLast() const { return _isLast; }

 private:
  enum class Neighbour { Previous, Next };

  /** Asks for the neighbour's file; the answer comes on a later turn. */
  void probe(Neighbour neighbour);
  void probeAnswered(Neighbour neighbour, std::optional<std::string> neighbourPath);

  std::string rawURL;
  std::string _url;
  std::string _path;
  std::string _pathToRoot;
  std::optional<std::string> _pathToParent;
  std::optional<std::string> _pathToPrevious;
  std::optional<std::string> _pathToNext;
  int _index = 0;
  bool _isFirst = false;
  bool _isLast = false;
  int propsToSet = 2;
  std::function<void()> completionCallBack;
  bool _initialised = false;
};

}  // namespace gr::vop::zerva
