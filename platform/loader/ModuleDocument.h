#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Timeline.h"
#include "platform/doc/Document.h"
#include "platform/loader/ModuleImages.h"
#include "platform/reflect/ClassSpace.h"

namespace platform::loader {

/** The classes a document's tv:class may name: one that is, extends or implements one of the
 *  names; no names allow any class. Whatever the rules, an instance is created as a class of the
 *  code, never as a kind drawn in a document. */
struct ClassRules {
  /** For the document's root. */
  std::vector<std::string> root;
  /** For everything else: symbols, uses and groups. */
  std::vector<std::string> placed;
};

/** A parsed document turned into kinds: every symbol is a class of the document's class space, and
 *  the root and every symbol can be made as display objects with their frames. A symbol whose id
 *  names a class already defined (a component of the library) is that class's artwork instead:
 *  creating the class by name builds its frames from the symbol.
 *
 *  Instances keep their document alive; the document keeps its class space alive. Artwork is linked
 *  while its document lives. */
class ModuleDocument : public std::enable_shared_from_this<ModuleDocument> {
 public:
  /** Defines the document's kinds in `space` (a space of the module's own, or the application's);
   *  an instance whose class the rules refuse is reported with its file and line and left out. */
  static std::shared_ptr<ModuleDocument> build(doc::Document document, std::shared_ptr<ClassSpace> space,
                                               ClassRules rules = {});
  /** Reads, parses and builds a file; never throws: problems are in document().diagnostics. */
  static std::shared_ptr<ModuleDocument> load(const std::filesystem::path& path, std::shared_ptr<ClassSpace> space);

  /** A new instance of the root, made as its tv:class (a timeline clip when it has none); a root
   *  that is DocumentAware is told the document's file once it has its frames. */
  std::shared_ptr<DisplayObject> createRoot() const;
  /** A new instance of a symbol of this document, or null when there is no such symbol. */
  std::shared_ptr<DisplayObject> createSymbol(std::string_view id) const;

  /** Gives an object made elsewhere the symbol's content: its frames, or its first frame's
   *  children when it is a plain container. */
  void fill(DisplayObject& object, const doc::Symbol& symbol) const;

  const doc::Document& document() const { return _document; }
  const std::shared_ptr<ClassSpace>& space() const { return _space; }

 private:
  struct Private {};

 public:
  ModuleDocument(Private, doc::Document document, std::shared_ptr<ClassSpace> space, ClassRules rules);

 private:
  std::shared_ptr<DisplayObject> instantiate(const doc::Symbol& symbol, const doc::Element* placedBy) const;
  std::shared_ptr<DisplayObject> makeElement(const doc::Element& element) const;
  /** An instance of the class named by a tv:class, or null (reported) when it cannot be one. */
  std::shared_ptr<DisplayObject> createAs(const std::string& className, int line, bool isRoot) const;
  /** Whether the name is that of a kind (a symbol of a document), not of a class of the code. */
  bool namesKind(const std::string& className) const;
  /** Why the class may not be named there, or empty when it may (or is unknown: creating says so). */
  std::string refusalOf(const std::string& className, bool isRoot) const;
  TimelinePtr timelineOf(const doc::Symbol& symbol) const;
  void diagnose(int line, const std::string& message) const;

  doc::Document _document;
  std::shared_ptr<ClassSpace> _space;
  ClassRules _rules;
  /** Shared by every instance: each picture is decoded once for the whole document. */
  std::shared_ptr<ModuleImages> _images;
  mutable std::map<const doc::Symbol*, std::weak_ptr<const Timeline>> _timelines;
};

/** Creates a class by name from the space (or its parents) as a display object, with the frames of
 *  its linked artwork if any. Throws ClassNotFoundError for an unknown name, std::invalid_argument
 *  when the class is not a display object. */
std::shared_ptr<DisplayObject> createDisplayObject(const ClassSpace& space, std::string_view className);

/** The class of that name from the application's space with its artwork, when the space defines
 *  it and it makes a T; otherwise a plain T, drawn by its own code. Throws as createDisplayObject
 *  does for a defined class that is no display object. */
template <class T>
std::shared_ptr<T> createDrawnOrPlain(std::string_view className) {
  const auto& space = ClassSpace::application();
  if (space && space->find(className)) {
    if (auto made = std::dynamic_pointer_cast<T>(createDisplayObject(*space, className))) return made;
  }
  return std::make_shared<T>();
}

}  // namespace platform::loader
