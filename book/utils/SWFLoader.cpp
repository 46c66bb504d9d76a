/*
 * Loads a module into this display object and reports the outcome through one callback. loadSWF
 * drops the earlier content, numbers the load and chooses by extension: an ".svg" document is
 * fetched, parsed and built, while any other path goes to the package loader. Both routes add
 * their content as a child before finish calls back. A load overtaken by unload or by a newer
 * loadSWF ends silently, without its callback.
 */
#include "book/utils/SWFLoader.h"

#include <exception>
#include <filesystem>
#include <string_view>
#include <utility>

#include "core/utils/log.h"
#include "platform/doc/Document.h"
#include "platform/io/FileRequest.h"
#include "platform/loader/ModuleDocument.h"
#include "platform/loader/PackageLoader.h"

namespace gr::vop::zerva {
namespace {

std::string& rootClassSlot() {
  static std::string className;
  return className;
}

// The comparison is case-sensitive: "a.svg" is a document, "a.SVG" is loaded as a package.
bool isDocumentPath(const std::string& path) { return std::filesystem::path(path).extension() == ".svg"; }

// What a module may create: a module as its root; placeholders, page clips, its props clip and the
// component library's classes on its frames. Anything else (a master container, a main
// application) is left out with a report, so that no module can nest the shell in itself.
const platform::loader::ClassRules& moduleClassRules() {
  static const platform::loader::ClassRules rules{
      {"gr.vop.zerva.interfaces.IExternalSWF"},
      {"gr.vop.zerva.interfaces.IPlaceholder", "gr.vop.zerva.display.components.Page",
       "gr.vop.zerva.interfaces.IProps", "gr.vop.zerva.interfaces.ILibraryComponent"}};
  return rules;
}

// A component library given as a document (its root the registry) is the library's artwork, whose
// parts are the library's own classes; every other document is a module.
bool isLibraryDocument(const platform::doc::Document& document, const platform::ClassSpace& space) {
  // A root class unknown to the space makes this false, so such a document gets the module rules.
  const platform::ClassInfo* root = space.find(document.root.className);
  return root && root->isA("gr.vop.zerva.interfaces.ILibrary");
}

}  // namespace

void SWFLoader::setPackageRootClass(std::string className) { rootClassSlot() = std::move(className); }

const std::string& SWFLoader::packageRootClass() { return rootClassSlot(); }

void SWFLoader::loadSWF(const std::string& path, Callback onLoad, bool inCurrentDomain) {
  unload();
  _onLoad = std::move(onLoad);
  _listening = true;
  // Each handler keeps the number it started with. If load 1 is still under way when load 2
  // begins, isPending(1) turns false and the late answer is dropped.
  ++_load;
  _space = inCurrentDomain ? platform::ClassSpace::application()
                           : std::make_shared<platform::ClassSpace>(path, platform::ClassSpace::application());
  if (isDocumentPath(path)) {
    loadDocument(path);
  } else {
    loadPackage(path);
  }
}

void SWFLoader::loadPackage(const std::string& path) {
  // The handlers capture a plain this; self goes along as a weak handle on this object, so that it
  // does not keep the loader alive.
  auto self = weak_from_this();
  auto loaded = [this, path, load = _load] {
    // Has to come first: after a newer loadSWF, _space and _content belong to that load.
    if (!isPending(load)) return;
    const std::string& rootClass = packageRootClass();
    // Without a root class the load still succeeds, and content() stays null.
    if (!rootClass.empty()) {
      try {
        _content = platform::loader::createDisplayObject(*_space, rootClass);
      } catch (const std::exception& error) {
        log("The package \"" + path + "\" has no root object: " + error.what());
        finish(false);
        return;
      }
      addChild(_content);
    }
    finish(true);
  };
  auto failed = [this, load = _load](const std::string&) {
    if (isPending(load)) finish(false);
  };
  platform::loader::PackageLoader::load(path, _space, std::move(loaded), std::move(failed), self);
}

void SWFLoader::loadDocument(const std::string& path) {
  auto self = weak_from_this();
  auto loaded = [this, path, load = _load](platform::io::Bytes bytes) {
    if (!isPending(load)) return;
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    auto parsed = platform::doc::parseDocument(text, path);
    // Chosen before parsed is moved into build. A library document gets default rules in place of
    // the module ones.
    auto rules = isLibraryDocument(parsed, *_space) ? platform::loader::ClassRules{} : moduleClassRules();
    auto document = platform::loader::ModuleDocument::build(std::move(parsed), _space, std::move(rules));
    auto root = document->createRoot();
    if (!root) {
      log("The module \"" + path + "\" has no root object");
      finish(false);
      return;
    }
    // Stored only once a root exists, so a document without one leaves both _document and _content
    // null.
    _document = std::move(document);
    _content = std::move(root);
    addChild(_content);
    finish(true);
  };
  auto failed = [this, load = _load](const platform::io::IoError&) {
    if (isPending(load)) finish(false);
  };
  platform::io::requestFile(path, std::move(loaded), std::move(failed), self);
}

void SWFLoader::finish(bool success) {
  if (!_listening) return;
  // The callback may start another load on this loader, which sets _onLoad and _listening anew.
  // Taking the callback out and releasing first keeps that new load from being wiped when this one
  // returns.
  Callback onLoad = std::move(_onLoad);
  _onLoad = nullptr;
  release();
  if (onLoad) onLoad(success);
}

void SWFLoader::release() { _listening = false; }

bool SWFLoader::isPending(std::uint64_t load) const { return _listening && load == _load; }

void SWFLoader::unload() {
  release();
  _onLoad = nullptr;
  // The content may have been moved to another parent since it was loaded; it is then left there,
  // and only the reference is dropped.
  if (_content && _content->parent() == this) removeChild(_content.get());
  _content.reset();
  _document.reset();
}

platform::DisplayObjectPtr SWFLoader::content() const { return _content; }

}  // namespace gr::vop::zerva
