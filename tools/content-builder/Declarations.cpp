/*
 * Answers what the checks ask of a parsed module: which symbol a use places, which class it is
 * created as, and which family its kind belongs to. placedSymbol is the base step; classOf falls
 * back on it, familyPlaced adds the parsed name and the family table, and the child counts of
 * DeclarationView build on these. Nothing here reports, so a null or absent result leaves the
 * message to the caller.
 */
#include "tools/content-builder/Declarations.h"

#include <algorithm>

#include "platform/reflect/Json.h"
#include "tools/content-builder/KindName.h"

namespace tavrin::content {

using platform::doc::Document;
using platform::doc::Element;
using platform::doc::Symbol;

std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string counted(std::size_t n, std::string_view one, std::string_view many) {
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

const Symbol* placedSymbol(const Document& document, const Element& element) {
  if (element.kind != Element::Kind::Use || element.broken) return nullptr;
  return document.findSymbol(element.href);
}

std::string_view classOf(const Document& document, const Element& element) {
  if (!element.className.empty()) return element.className;
  const Symbol* symbol = placedSymbol(document, element);
  return symbol ? std::string_view(symbol->className) : std::string_view();
}

// Either sign is enough, so a symbol named PH... with a different class still counts as a kind and
// its class can be reported.
bool isDeclarationKind(const Symbol& symbol) {
  return symbol.className == kPlaceholderClass || std::string_view(symbol.id).starts_with("PH");
}

const DeclarationFamily* familyPlaced(const Document& document, const Element& element) {
  const Symbol* symbol = placedSymbol(document, element);
  // The class asked for is the placement's, so a use whose own tv:class differs from the
  // placeholder yields no family even when it places a PH kind.
  if (!symbol || classOf(document, element) != kPlaceholderClass) return nullptr;
  auto name = KindName::parse(symbol->id);
  return name ? findFamily(name->family) : nullptr;
}

std::optional<platform::Value> quietParams(const std::string* text) {
  if (!text || text->empty()) return platform::Value();
  try {
    platform::Value value = platform::parseJson(*text);
    if (value.isNull() || value.isRecord()) return value;
  } catch (const platform::JsonError&) {
  }
  return std::nullopt;
}

std::vector<const Symbol*> DeclarationView::children(std::string_view childFamily) const {
  std::vector<const Symbol*> found;
  for (const Element& child : kind.children) {
    const DeclarationFamily* family = familyPlaced(document, child);
    if (family && family->name == childFamily) found.push_back(placedSymbol(document, child));
  }
  return found;
}

int DeclarationView::clipChildren() const {
  return static_cast<int>(std::count_if(kind.children.begin(), kind.children.end(), [this](const Element& child) {
    return placedSymbol(document, child) && classOf(document, child) != kPlaceholderClass;
  }));
}

}  // namespace tavrin::content
