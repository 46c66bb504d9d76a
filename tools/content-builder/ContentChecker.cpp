#include "tools/content-builder/ContentChecker.h"

#include <algorithm>
#include <optional>
#include <set>
#include <system_error>
#include <utility>

#include "platform/reflect/Json.h"
#include "tools/content-builder/DeclarationFamily.h"
#include "tools/content-builder/KindName.h"

namespace tavrin::content {
namespace {

using platform::Value;
using platform::doc::Diagnostic;
using platform::doc::Document;
using platform::doc::Element;
using platform::doc::Symbol;

std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string counted(std::size_t n, std::string_view one, std::string_view many) {
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

/** The checks of one document. */
class ModuleCheck {
 public:
  ModuleCheck(const Document& document, std::string_view moduleId, std::vector<Diagnostic>& out)
      : _doc(document), _moduleId(moduleId), _out(out) {}

  void run() {
    checkRoot();
    walkElements(_doc.root.children);
    for (const auto& [id, symbol] : _doc.symbols) {
      checkJsonAttributes(symbol.tv, symbol.line);
      if (isDeclarationKind(symbol)) checkDeclarationKind(symbol);
      walkElements(symbol.children);
    }
  }

  void error(int line, std::string message) { _out.push_back(Diagnostic{_doc.file, line, std::move(message)}); }

  /** The symbol a use places, or null. */
  const Symbol* placed(const Element& element) const {
    if (element.kind != Element::Kind::Use || element.broken) return nullptr;
    return _doc.findSymbol(element.href);
  }

  /** The class an element is created as: its own tv:class, else that of the symbol it places. */
  std::string_view classOf(const Element& element) const {
    if (!element.className.empty()) return element.className;
    const Symbol* symbol = placed(element);
    return symbol ? std::string_view(symbol->className) : std::string_view();
  }

  static bool isDeclarationKind(const Symbol& symbol) {
    return symbol.className == kPlaceholderClass || std::string_view(symbol.id).starts_with("PH");
  }

  /** The family of the kind a use places, or null when it places no declaration kind of a known family. */
  const DeclarationFamily* familyPlaced(const Element& element) const {
    const Symbol* symbol = placed(element);
    if (!symbol || classOf(element) != kPlaceholderClass) return nullptr;
    auto name = KindName::parse(symbol->id);
    return name ? findFamily(name->family) : nullptr;
  }

  /** How many direct children of the kind are declarations of the family. */
  int countChildren(const Symbol& kind, std::string_view family) const {
    return static_cast<int>(std::count_if(kind.children.begin(), kind.children.end(), [&](const Element& child) {
      const DeclarationFamily* childFamily = familyPlaced(child);
      return childFamily && childFamily->name == family;
    }));
  }

 private:
  void checkRoot() {
    const Symbol& root = _doc.root;
    if (root.className != kModuleClass) {
      error(root.line, "the module root carries tv:class=" + inQuotes(root.className) + ", not " + inQuotes(kModuleClass));
    }
    bool hasProps = false;
    for (const Element* element : root.childrenOn(1)) {
      if (classOf(*element) == kPropsClass) hasProps = true;
      std::set<const Symbol*> seen;
      if (auto declaration = declarationWithin(*element, seen)) {
        error(element->line, "frame 1 holds the declaration " + inQuotes(*declaration) +
                                 "; it would run before the module is shown and never complete");
      }
    }
    if (!hasProps) error(root.line, "frame 1 holds no " + inQuotes(kPropsClass) + " clip");
  }

  /** The name of the first declaration the element is or holds, or nothing. */
  std::optional<std::string> declarationWithin(const Element& element, std::set<const Symbol*>& seen) const {
    if (classOf(element) == kPlaceholderClass) return element.href.empty() ? std::string("(inline)") : element.href;
    const std::vector<Element>* children = &element.children;
    if (const Symbol* symbol = placed(element)) {
      if (!seen.insert(symbol).second) return std::nullopt;
      children = &symbol->children;
    }
    for (const Element& child : *children) {
      if (auto found = declarationWithin(child, seen)) return found;
    }
    return std::nullopt;
  }

  void walkElements(const std::vector<Element>& elements) {
    for (const Element& element : elements) {
      checkJsonAttributes(element.tv, element.line);
      if (const DeclarationFamily* family = familyPlaced(element)) checkPlacement(element, *family);
      walkElements(element.children);
    }
  }

  /** tv:params and tv:props must each be a JSON object. */
  void checkJsonAttributes(const platform::doc::Attributes& tv, int line) {
    for (std::string_view name : {"params", "props"}) {
      if (const std::string* text = tv.find(name)) parseObject(*text, name, line);
    }
  }

  /** The object the text holds (null for empty text or JSON null); reports and gives nothing when invalid. */
  std::optional<Value> parseObject(const std::string& text, std::string_view attribute, int line) {
    if (text.empty()) return Value();
    try {
      Value value = platform::parseJson(text);
      if (value.isNull() || value.isRecord()) return value;
      error(line, "tv:" + std::string(attribute) + " is not a JSON object");
    } catch (const platform::JsonError& e) {
      error(line, "tv:" + std::string(attribute) + " is not valid JSON: " + e.reason() + " at byte " +
                      std::to_string(e.offset()));
    }
    return std::nullopt;
  }

  /** The params as the runtime reads them; nothing when they do not parse (already reported). */
  std::optional<Value> quietParams(const std::string* text) const {
    if (!text || text->empty()) return Value();
    try {
      Value value = platform::parseJson(*text);
      if (value.isNull() || value.isRecord()) return value;
    } catch (const platform::JsonError&) {
    }
    return std::nullopt;
  }

  void checkDeclarationKind(const Symbol& kind) {
    auto name = KindName::parse(kind.id);
    if (!name) {
      error(kind.line, "the declaration kind " + inQuotes(kind.id) + " is not named PH<Family><n>__<module id>");
      return;
    }
    const DeclarationFamily* family = findFamily(name->family);
    if (!family) {
      error(kind.line, "the declaration kind " + inQuotes(kind.id) + " belongs to no family (" + inQuotes(name->family) + ")");
      return;
    }
    if (name->moduleId != _moduleId) {
      error(kind.line, "the declaration kind " + inQuotes(kind.id) + " names the module " + inQuotes(name->moduleId) +
                           " but lies in the module " + inQuotes(_moduleId));
    }
    if (kind.className != kPlaceholderClass) {
      error(kind.line, inQuotes(kind.id) + " carries tv:class=" + inQuotes(kind.className) + ", not " + inQuotes(kPlaceholderClass));
    }
    checkSettings(kind.id, kind.line, kind.tv, false, *family);

    if (family->exercise) {
      int buttons = countChildren(kind, kSolutionButtonFamily);
      if (buttons != 1) {
        error(kind.line, inQuotes(kind.id) + " holds " +
                             counted(buttons, "solution-button declaration", "solution-button declarations") +
                             " as direct children; an exercise needs exactly one");
      }
    }
    if (const std::string* params = kind.tv.find("params")) {
      if (auto value = quietParams(params)) checkLists(kind, kind.line, *value, *family);
    }
  }

  /** A placed declaration: settings it gives itself, and the lists of the params it is set up with. */
  void checkPlacement(const Element& use, const DeclarationFamily& family) {
    const Symbol& kind = *placed(use);
    checkSettings(kind.id, use.line, use.tv, true, family);
    const std::string* params = use.tv.find("params");
    if (!params && kind.tv.contains("params")) return;  // the kind's own params, checked with the kind
    if (auto value = quietParams(params)) checkLists(kind, use.line, *value, family);
  }

  /** The settings triple as the runtime reads it; a placement needs to match only what it gives itself. */
  void checkSettings(const std::string& kindId, int line, const platform::doc::Attributes& tv, bool onPlacement,
                     const DeclarationFamily& family) {
    const std::string* component = tv.find("component");
    if ((!onPlacement || component) && (!component || *component != family.component)) {
      error(line, inQuotes(kindId) + " carries tv:component=" + inQuotes(component ? *component : "") +
                      ", its family needs " + inQuotes(family.component));
    }
    checkFlag(kindId, line, "controller", tv.find("controller"), onPlacement, family.controller);
    checkFlag(kindId, line, "own-depth", tv.find("own-depth"), onPlacement, family.ownDepth);
  }

  void checkFlag(const std::string& kindId, int line, std::string_view name, const std::string* value,
                 bool onPlacement, bool expected) {
    if (onPlacement && !value) return;
    if (value && *value != "true" && *value != "false") {
      error(line, inQuotes(kindId) + " carries tv:" + std::string(name) + "=" + inQuotes(*value) + ", which is neither " +
                      inQuotes("true") + " nor " + inQuotes("false"));
      return;
    }
    bool actual = value && *value == "true";
    if (actual != expected) {
      error(line, inQuotes(kindId) + " carries tv:" + std::string(name) + "=" + inQuotes(actual ? "true" : "false") +
                      ", its family needs " + inQuotes(expected ? "true" : "false"));
    }
  }

  /** Each per-child list has one entry for each direct child of its kind. */
  void checkLists(const Symbol& kind, int line, const Value& params, const DeclarationFamily& family) {
    for (const auto& list : family.lists) {
      if (list.key.empty()) continue;
      int children = countChildren(kind, list.childFamily);
      const Value* value = params.isRecord() ? params.find(list.key) : nullptr;
      std::string what = inQuotes(kind.id) + " holds " +
                         counted(children, "PH" + std::string(list.childFamily) + " declaration",
                                 "PH" + std::string(list.childFamily) + " declarations") +
                         " as direct children";
      if (!value || value->isNull()) {
        if (children > 0) error(line, what + " but its params have no " + std::string(list.key) + " list");
      } else if (!value->isList()) {
        error(line, std::string(list.key) + " of " + inQuotes(kind.id) + " is not a list");
      } else if (static_cast<int>(value->size()) != children) {
        error(line, what + " but " + std::string(list.key) + " has " + counted(value->size(), "entry", "entries"));
      }
    }
  }

  const Document& _doc;
  std::string_view _moduleId;
  std::vector<Diagnostic>& _out;
};

}  // namespace

void ContentChecker::checkTree(const std::filesystem::path& contentDir) {
  std::error_code error;
  if (!std::filesystem::is_directory(contentDir, error)) {
    _diagnostics.push_back(Diagnostic{contentDir.string(), 0, "no content folder here"});
    return;
  }
  std::vector<std::filesystem::path> modules;
  for (auto it = std::filesystem::recursive_directory_iterator(contentDir, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (it->is_regular_file(error) && it->path().filename() == kModuleFile) modules.push_back(it->path());
  }
  if (error) _diagnostics.push_back(Diagnostic{contentDir.string(), 0, "cannot read the folder: " + error.message()});
  std::sort(modules.begin(), modules.end());

  for (const auto& file : modules) {
    std::filesystem::path folder = file.parent_path().lexically_relative(contentDir);
    auto moduleId = KindName::moduleIdOf(folder);
    if (!moduleId) {
      _diagnostics.push_back(Diagnostic{file.string(), 0,
                                        "the module lies in the folder " + inQuotes(folder.generic_string()) +
                                            ", which is neither \"{Unit u}\" nor \"Activity a\" below the content folder"});
    }
    checkModule(platform::doc::loadDocument(file), moduleId.value_or(""));
  }
}

void ContentChecker::checkModule(const platform::doc::Document& document, std::string_view moduleId) {
  for (const auto& diagnostic : document.diagnostics) _diagnostics.push_back(diagnostic);
  ModuleCheck(document, moduleId, _diagnostics).run();

  for (const auto& [id, symbol] : document.symbols) {
    if (!ModuleCheck::isDeclarationKind(symbol) && symbol.className != kPropsClass) continue;
    auto [it, added] = _kinds.try_emplace(id, Definition{document.file, symbol.line});
    if (!added) {
      _diagnostics.push_back(Diagnostic{document.file, symbol.line,
                                        "the kind " + inQuotes(id) + " is already defined at " + it->second.file + ":" +
                                            std::to_string(it->second.line)});
    }
  }
}

}  // namespace tavrin::content
