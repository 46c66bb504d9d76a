#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/doc/Document.h"
#include "platform/reflect/Value.h"
#include "tools/content-builder/DeclarationFamily.h"

namespace tavrin::content {

/** Where a check reports what is wrong: a line of the module file and a message for its author. */
using Report = std::function<void(int line, std::string message)>;

/** The text in double quotes. */
std::string inQuotes(std::string_view text);
/** "1 entry", "2 entries". */
std::string counted(std::size_t n, std::string_view one, std::string_view many);

/** The symbol a use places, or null. */
const platform::doc::Symbol* placedSymbol(const platform::doc::Document& document, const platform::doc::Element& element);
/** The class an element is created as: its own tv:class, else that of the symbol it places. */
std::string_view classOf(const platform::doc::Document& document, const platform::doc::Element& element);
/** Whether the symbol is a declaration kind: created as a placeholder, or named like one. */
bool isDeclarationKind(const platform::doc::Symbol& symbol);
/** The family of the kind a use places, or null when it places no declaration kind of a known family. */
const DeclarationFamily* familyPlaced(const platform::doc::Document& document, const platform::doc::Element& element);
/** The params or props text as the runtime reads it: a record, or null for none or empty text; nothing
 *  when it does not parse to either (the JSON check reports that). */
std::optional<platform::Value> quietParams(const std::string* text);

/** One declaration as the rules of its family see it: its kind, and the params it is set up with. */
struct DeclarationView {
  const platform::doc::Document& document;
  const platform::doc::Symbol& kind;
  const DeclarationFamily& family;
  /** A record, or null for none. */
  const platform::Value& params;
  /** Where the params come from: the kind's line, or that of a placement that gives its own. */
  int line = 0;

  /** The kinds placed by the direct children of the kind that are declarations of the family, in child order. */
  std::vector<const platform::doc::Symbol*> children(std::string_view childFamily) const;
  /** How many direct children of the kind place a clip that is no declaration. */
  int clipChildren() const;
};

}  // namespace tavrin::content
