/*
 * Turns a parsed document into display objects. build registers each symbol as a kind in a class
 * space, or links it as artwork when the name already belongs to a class of the code; a kind's
 * factory comes back through createSymbol. instantiate chooses the class, creates the object,
 * passes on attributes, applies the placement and then fills in the content, while makeElement
 * handles one element and re-enters instantiate for a use. Timeline clips get a cached timeline
 * that makes its elements on demand, and other containers get their children at once.
 * createDisplayObject joins a class to its artwork through the process-wide link table.
 */
#include "platform/loader/ModuleDocument.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/base/Diagnostics.h"
#include "platform/display/Shape.h"
#include "platform/display/TimelineClip.h"
#include "platform/loader/DocumentAware.h"
#include "platform/loader/ElementContent.h"
#include "platform/loader/ShapeBuilder.h"

namespace platform::loader {
namespace {

// Held weakly: whoever loaded the artwork's document (the library package) keeps it.
struct ArtworkLink {
  std::weak_ptr<const ModuleDocument> document;
  std::string symbol;
};

// One table for the whole process, keyed by class name alone: a later document with artwork for
// the same class replaces the earlier link. std::less<> lets a string_view be looked up without
// building a string.
std::map<std::string, ArtworkLink, std::less<>>& artwork() {
  static std::map<std::string, ArtworkLink, std::less<>> links;
  return links;
}


// Position, scale and rotation from an affine transform (a skew is not kept).
void applyTransform(DisplayObject& object, const Matrix& m) {
  // The x axis (a, b) gives scaleX and the angle, and the determinant carries the sign, so a
  // mirror ends up in scaleY. For a=0, b=2, c=-3, d=0: sx is 2, the determinant is 6, sy is 3 and
  // the rotation is 90 degrees. When the x axis has no length the division is impossible, so sy is
  // the y axis's plain length and the rotation is 0.
  double sx = std::hypot(m.a, m.b);
  double sy = sx > 0 ? m.determinant() / sx : std::hypot(m.c, m.d);
  object.setX(m.tx);
  object.setY(m.ty);
  object.setScaleX(sx);
  object.setScaleY(sy);
  object.setRotation(sx > 0 ? std::atan2(m.b, m.a) * 180 / std::numbers::pi : 0);
}

void applyLook(DisplayObject& object, const doc::Element& element) {
  applyTransform(object, element.transform);
  // Opacity, visibility and blend mode are set only when they differ from the default, so what the
  // object's class chose for itself survives an element that says nothing. The transform is
  // replaced regardless.
  if (element.opacity != 1) object.setAlpha(element.opacity);
  if (!element.displayed) object.setVisible(false);
  if (element.blendMode == doc::BlendMode::Multiply) object.setBlendMode(BlendMode::Multiply);
  if (auto* name = element.tv.find("name")) {
    object.setName(*name);
  } else if (!element.id.empty()) {
    object.setName(element.id);
  }
}

const doc::Attributes& noAttributes() {
  static const doc::Attributes empty;
  return empty;
}

}  // namespace

ModuleDocument::ModuleDocument(Private, doc::Document document, std::shared_ptr<ClassSpace> space, ClassRules rules)
    : _document(std::move(document)),
      _space(std::move(space)),
      _rules(std::move(rules)),
      _images(std::make_shared<ModuleImages>()) {}

// When space is null the document gets one of its own over the application's space; its file name
// is read for that before the document is moved into the result.
std::shared_ptr<ModuleDocument> ModuleDocument::build(doc::Document document, std::shared_ptr<ClassSpace> space,
                                                      ClassRules rules) {
  if (!space) space = std::make_shared<ClassSpace>(document.file, ClassSpace::application());
  auto result = std::make_shared<ModuleDocument>(Private{}, std::move(document), std::move(space), std::move(rules));
  // The space stores the factories and the document owns the space, so a strong pointer here would
  // be a cycle that frees neither. Once the document is gone, a kind's factory returns null.
  std::weak_ptr<const ModuleDocument> weak = result;
  for (const auto& [id, symbol] : result->_document.symbols) {
    const ClassInfo* existing = result->_space->find(id);
    if (existing && existing->type()) {
      // A component class of the same name: this symbol is its artwork.
      artwork()[id] = ArtworkLink{result, id};
      continue;
    }
    if (existing) {
      result->diagnose(symbol.line, "the kind \"" + id + "\" is already defined; the first definition is kept");
      continue;
    }
    auto builder = result->_space->define(id);
    // A kind is never the base of a kind (creating it is refused), so no chain of bases loops.
    if (!symbol.className.empty() && !result->namesKind(symbol.className)) builder.base(symbol.className);
    builder.factory([weak, key = id]() -> ObjectPtr {
      auto self = weak.lock();
      return self ? self->createSymbol(key) : nullptr;
    });
  }
  return result;
}

std::shared_ptr<ModuleDocument> ModuleDocument::load(const std::filesystem::path& path, std::shared_ptr<ClassSpace> space) {
  return build(doc::loadDocument(path), std::move(space));
}

void ModuleDocument::diagnose(int line, const std::string& message) const {
  report(_document.file + ":" + std::to_string(line) + ": " + message);
}

std::shared_ptr<DisplayObject> ModuleDocument::createRoot() const {
  auto root = instantiate(_document.root, nullptr);
  // A refused root is null here; the cast of a null pointer gives null, so it passes through to
  // the caller.
  if (auto* aware = dynamic_cast<DocumentAware*>(root.get())) aware->documentFile(_document.file);
  return root;
}

std::shared_ptr<DisplayObject> ModuleDocument::createSymbol(std::string_view id) const {
  const doc::Symbol* symbol = _document.findSymbol(id);
  return symbol ? instantiate(*symbol, nullptr) : nullptr;
}

std::shared_ptr<DisplayObject> ModuleDocument::instantiate(const doc::Symbol& symbol, const doc::Element* placedBy) const {
  // The placing element's class wins over the symbol's own. With neither, the object is a plain
  // timeline clip.
  const std::string& className = placedBy && !placedBy->className.empty() ? placedBy->className : symbol.className;
  std::shared_ptr<DisplayObject> object;
  if (className.empty()) {
    object = std::make_shared<TimelineClip>();
  } else {
    // The root is recognized by its address, which selects the rule list that applies to it. A
    // placed symbol is reported at the line of its placement, even when the class comes from the
    // symbol.
    object = createAs(className, placedBy ? placedBy->line : symbol.line, &symbol == &_document.root);
    if (!object) return nullptr;
  }
  // An object without class info takes the symbol's kind. The root is left out because build
  // defines kinds from the document's symbols only.
  if (object->classInfo() == nullptr && &symbol != &_document.root) {
    object->setClassInfo(_space->find(symbol.id));
  }
  // The order matters to a DocumentAware object: it has its attributes, the symbol's first and the
  // placement's second, before its look is set and before fill brings in frames or children.
  if (auto* aware = dynamic_cast<DocumentAware*>(object.get())) {
    aware->documentAttributes(symbol.tv, placedBy ? placedBy->tv : noAttributes());
  }
  if (placedBy) applyLook(*object, *placedBy);
  fill(*object, symbol);
  return object;
}

void ModuleDocument::fill(DisplayObject& object, const doc::Symbol& symbol) const {
  // The clip test has to come first: an object that is both a clip and a Container would otherwise
  // get fixed children and no timeline. An object that is neither is left as it is.
  if (auto* clip = dynamic_cast<TimelineClip*>(&object)) {
    clip->setTimeline(timelineOf(symbol));
  } else if (auto* container = dynamic_cast<Container*>(&object)) {
    for (const auto& child : symbol.children) {
      // A plain container has no frames to step through, so a child that starts on frame 5 is
      // never made here. A child that comes back null is skipped and its siblings are still added.
      if (!child.livesOn(1)) continue;
      if (auto made = makeElement(child)) container->addChild(made);
    }
  }
}

// Every refusal and every std::exception thrown while creating ends as one report and a null
// result, so a single bad class doesn't stop the rest of the document from being built.
std::shared_ptr<DisplayObject> ModuleDocument::createAs(const std::string& className, int line, bool isRoot) const {
  if (std::string refusal = refusalOf(className, isRoot); !refusal.empty()) {
    diagnose(line, refusal);
    return nullptr;
  }
  try {
    auto object = std::dynamic_pointer_cast<DisplayObject>(_space->create(className));
    if (!object) diagnose(line, "the class \"" + className + "\" is not a display object");
    return object;
  } catch (const std::exception& e) {
    diagnose(line, e.what());
    return nullptr;
  }
}

// A class without a type is a kind. The fallback to the document's own symbols matters during
// build, which defines them one by one: if symbol A names B as its class and B is not defined yet,
// find returns null but B is still recognized as a kind.
bool ModuleDocument::namesKind(const std::string& className) const {
  const ClassInfo* info = _space->find(className);
  return info ? !info->type() : _document.findSymbol(className) != nullptr;
}

std::string ModuleDocument::refusalOf(const std::string& className, bool isRoot) const {
  const ClassInfo* info = _space->find(className);
  if (!info) return {};
  // A kind creates its own symbol; one named as another's class would nest symbols without end.
  if (namesKind(className)) return "\"" + className + "\" is a kind drawn in a document, not a class an instance can be created as";
  // The kind check above runs before the lists, so it holds even when they are empty. One matching
  // name is enough.
  const auto& allowed = isRoot ? _rules.root : _rules.placed;
  if (allowed.empty()) return {};
  for (const auto& name : allowed) {
    if (info->isA(name)) return {};
  }
  return std::string("the class \"") + className + "\" cannot be " + (isRoot ? "a module's root" : "placed in a module");
}

// Live instances of a symbol share one timeline, cached by the symbol's address. The cache is weak
// because the timeline holds the document, and a strong entry would keep both alive forever. The
// lookup may insert an empty entry, which is filled in at the end.
TimelinePtr ModuleDocument::timelineOf(const doc::Symbol& symbol) const {
  if (auto cached = _timelines[&symbol].lock()) return cached;
  auto timeline = std::make_shared<Timeline>();
  timeline->totalFrames = symbol.totalFrames;
  // Needs a document owned by a shared_ptr, as build makes it. Holding self also keeps _document
  // in place, which is what keeps each raw node pointer valid.
  auto self = shared_from_this();
  for (const auto& child : symbol.children) {
    TimelineElement element;
    element.firstFrame = child.firstFrame;
    element.lastFrame = child.lastFrame;
    // Instances hold their timeline, the timeline holds the document: a module lives while shown.
    element.create = [self, node = &child] { return self->makeElement(*node); };
    timeline->elements.push_back(std::move(element));
  }
  _timelines[&symbol] = timeline;
  return timeline;
}

std::shared_ptr<DisplayObject> ModuleDocument::makeElement(const doc::Element& element) const {
  using Kind = doc::Element::Kind;
  std::shared_ptr<DisplayObject> object;
  switch (element.kind) {
    case Kind::Use: {
      if (element.broken) return nullptr;
      const doc::Symbol* symbol = _document.findSymbol(element.href);
      if (!symbol) return nullptr;
      // instantiate has already applied the element's look, so this returns directly instead of
      // reaching the applyLook at the end.
      return instantiate(*symbol, &element);
    }
    case Kind::Group: {
      std::shared_ptr<Container> group;
      if (!element.className.empty()) {
        group = std::dynamic_pointer_cast<Container>(createAs(element.className, element.line, false));
        // A classed group is a kind written in place: it reads its settings as a symbol's, and a
        // clip starts on its frame 1 (its script to come) as a placed kind does.
        if (auto* aware = dynamic_cast<DocumentAware*>(group.get())) aware->documentAttributes(element.tv, noAttributes());
        if (auto* clip = dynamic_cast<TimelineClip*>(group.get())) clip->setTimeline(nullptr);
      }
      // A refused class, or one that is no Container, falls back to a plain container, so the
      // group's children still appear.
      if (!group) group = std::make_shared<Container>();
      for (const auto& child : element.children) {
        if (auto made = makeElement(child)) group->addChild(made);
      }
      object = group;
      break;
    }
    case Kind::Text:
    case Kind::Image: {
      // Placed at its own offset (baseline, box corner) inside the element's transform.
      object = element.kind == Kind::Text ? makeTextElement(element) : makeImageElement(element, _document, *_images);
      // The offset must be read before applyLook overwrites x and y. With an offset of (0, -12)
      // under a scale of 2 and a move to (10, 20), the object lands at (10, -4).
      Point offset{object->x(), object->y()};
      applyLook(*object, element);
      applyTransform(*object, element.transform * Matrix::translation(offset.x, offset.y));
      return object;
    }
    default: {
      auto shape = std::make_shared<Shape>();
      drawElement(shape->graphics(), element, _document);
      object = shape;
      break;
    }
  }
  if (object) applyLook(*object, element);
  return object;
}

std::shared_ptr<DisplayObject> createDisplayObject(const ClassSpace& space, std::string_view className) {
  ObjectPtr made = space.create(className);
  auto object = std::dynamic_pointer_cast<DisplayObject>(made);
  if (!object) throw std::invalid_argument("the class \"" + std::string(className) + "\" is not a display object");
  // A link whose document is gone counts as no artwork: the object is returned without frames.
  // Otherwise attributes go in before the content, in the same order as in instantiate.
  auto it = artwork().find(className);
  auto document = it != artwork().end() ? it->second.document.lock() : nullptr;
  if (document) {
    if (const doc::Symbol* symbol = document->document().findSymbol(it->second.symbol)) {
      if (auto* aware = dynamic_cast<DocumentAware*>(object.get())) aware->documentAttributes(symbol->tv, noAttributes());
      document->fill(*object, *symbol);
    }
  }
  return object;
}

}  // namespace platform::loader
