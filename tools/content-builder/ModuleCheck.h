#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/doc/Diagnostic.h"
#include "platform/doc/Document.h"
#include "platform/reflect/Value.h"
#include "tools/content-builder/Declarations.h"

namespace tavrin::content {

/** The checks of one module document against the rules every module of the book follows. */
class ModuleCheck {
 public:
  /** moduleId: Un<u>Ac<a>, Un<u> for a unit folder's own module, or "" for the home module. */
  ModuleCheck(const platform::doc::Document& document, std::string_view moduleId,
              std::vector<platform::doc::Diagnostic>& out);

  void run();

 private:
  /** Where a child stands: what its nearest clip is and whether a group lies between. */
  struct Container {
    /** A family name, kPage, or empty for a plain clip. */
    std::string_view standsIn;
    /** How a message names it: "a page", "\"PHTapTap__Un5Ac1\"", "the clip \"Picture\"". */
    std::string name;
    bool direct = true;
  };

  void error(int line, std::string message);

  void checkRoot();
  /** The name of the first declaration the element is or holds, or nothing. */
  std::optional<std::string> declarationWithin(const platform::doc::Element& element,
                                               std::set<const platform::doc::Symbol*>& seen) const;
  void checkPages();
  void checkProps(const platform::doc::Symbol& props);
  void checkModuleKinds();
  void walk(const platform::doc::Element& element, const Container& container);
  void checkPlaced(const platform::doc::Element& element, const Container& container);
  void checkImage(const platform::doc::Element& image);
  void checkJsonAttributes(const platform::doc::Attributes& tv, int line);
  std::optional<platform::Value> parseObject(const std::string& text, std::string_view attribute, int line);

  void checkDeclarationKind(const platform::doc::Symbol& kind);
  void checkSettings(const std::string& kindId, int line, const platform::doc::Attributes& tv, bool onPlacement,
                     const DeclarationFamily& family);
  void checkFlag(const std::string& kindId, int line, std::string_view name, const std::string* value, bool onPlacement,
                 bool expected);
  void checkParams(const DeclarationView& view);
  void checkLists(const DeclarationView& view);

  const platform::doc::Document& _doc;
  std::string_view _moduleId;
  /** 0 for the home module; null when the module id names no unit. */
  std::optional<int> _unit;
  /** The module is a unit folder's own, not an activity's. */
  bool _unitFolder = false;
  std::vector<platform::doc::Diagnostic>& _out;
  Report _report;
};

}  // namespace tavrin::content
