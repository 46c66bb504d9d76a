#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/Container.h"
#include "platform/reflect/ClassSpace.h"

namespace platform::loader {
class ModuleDocument;
}

namespace gr::vop::zerva {

/** Loads one package: a component library package (library.so, whose classes it registers) or a
 *  module document (root.svg, whose symbols become kinds), into the application's own class space
 *  or into a space of its own below it. The loaded package's root object becomes the loader's
 *  child: a module's root clip, or for a library package an instance of the package root class.
 *  Hold it by shared_ptr; a loader that is gone by the time its load ends calls nothing. */
class SWFLoader : public platform::Container {
 public:
  using Callback = std::function<void(bool success)>;

  SWFLoader() = default;

  /** Starts loading path (".svg": a module document; anything else: a package) and calls onLoad
   *  once, on a later turn of the main loop: true when it has loaded and its root object is made,
   *  false after a file error (the reason is reported). With inCurrentDomain its classes join the
   *  application's class space; otherwise they get a space of their own below it. */
  void loadSWF(const std::string& path, Callback onLoad, bool inCurrentDomain = false);
  /** Stops listening for the pending load's end: onLoad is not called. */
  void release();
  /** Takes the root object out of the loader and forgets the load; the classes stay in their space. */
  void unload();

  /** The root object of the loaded package, or null (before the end, after a failure, after unload). */
  platform::DisplayObjectPtr content() const;
  /** The class space the package was loaded into (null before loadSWF). */
  const std::shared_ptr<platform::ClassSpace>& space() const { return _space; }
  /** The loaded module document (null for a library package). */
  const std::shared_ptr<const platform::loader::ModuleDocument>& document() const { return _document; }

  /** The class whose instance is a library package's root object: a package holds classes only,
   *  so the application names the package's document class. Empty: a package has no root object. */
  static void setPackageRootClass(std::string className);
  static const std::string& packageRootClass();

 private:
  /** Whether that load is the one under way and still listened to. */
  bool isPending(std::uint64_t load) const;
  void finish(bool success);
  void loadPackage(const std::string& path);
  void loadDocument(const std::string& path);

  Callback _onLoad;
  bool _listening = false;
  /** Numbers the loads, so that the end of an earlier one is not taken for the current one's. */
  std::uint64_t _load = 0;
  std::shared_ptr<platform::ClassSpace> _space;
  std::shared_ptr<const platform::loader::ModuleDocument> _document;
  platform::DisplayObjectPtr _content;
};

}  // namespace gr::vop::zerva
