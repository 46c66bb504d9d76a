/*
 * Checks one parsed module against the family table and the rules for its root, pages, props,
 * images and declarations. run() looks at the module as a whole first, then walks the root's
 * children and those of each symbol, carrying a Container that says what the elements stand in.
 * Kinds are checked once at their symbol and again, for what a placement adds, at each use; both
 * ways lead to checkParams, which also runs the list checks and the family's own rules. Every
 * message passes through error(), which drops repeats.
 */
#include "tools/content-builder/ModuleCheck.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>
#include <system_error>
#include <utility>

#include "platform/loader/ElementContent.h"
#include "platform/reflect/Json.h"
#include "tools/content-builder/FamilyRules.h"
#include "tools/content-builder/KindName.h"
#include "tools/content-builder/ListEntries.h"

namespace tavrin::content {
namespace {

using platform::Value;
using platform::doc::Diagnostic;
using platform::doc::Document;
using platform::doc::Element;
using platform::doc::Symbol;

/** Stands for a place whose children are not checked for where they stand (frame 1, a kind of no family). */
constexpr std::string_view kUnchecked = "?";

/** The props keys the home module sets true, in this order. */
constexpr std::array<std::string_view, 3> kHomeProps{"homeDisabled", "backDisabled", "refreshDisabled"};

/** Whether the module id is that of a unit folder's own module: Un<u> without an activity. */
bool ofUnitFolder(std::string_view moduleId) {
  // "Un4" is a unit folder's module; "Un4Ac2" and the home module's empty id are not.
  return moduleId.starts_with("Un") && moduleId.find("Ac") == std::string_view::npos;
}

/** "A", "A or B", "A, B or C" (or "and"). */
std::string alternatives(const std::vector<std::string>& names, std::string_view last = " or ") {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? std::string(last) : ", ";
    text += names[i];
  }
  return text;
}

/** How the family table's numbers read to an author: "are numbered 2-15, 17 or carry no number". */
std::string numbering(const DeclarationFamily& family) {
  std::string numbers;
  bool none = false;
  std::string_view rest = family.numbers;
  while (!rest.empty()) {
    std::size_t comma = rest.find(',');
    std::string_view item = rest.substr(0, comma);
    while (item.starts_with(' ')) item.remove_prefix(1);
    // "none" is kept out of the joined list because it reads as a closing phrase rather than as
    // one more number.
    if (item == "none") {
      none = true;
    } else {
      numbers += (numbers.empty() ? "" : ", ") + std::string(item);
    }
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
  }
  if (numbers.empty()) return "carry no number";
  return "are numbered " + numbers + (none ? " or carry no number" : "");
}

// The verb is part of the text because it changes with the number of units; the result follows
// "kind, which" in the message of checkDeclarationKind.
std::string units(const DeclarationFamily& family) {
  if (family.lastUnit == 0) return "only the home module declares";
  if (family.firstUnit == family.lastUnit) return "only unit " + std::to_string(family.firstUnit) + " declares";
  return "units " + std::to_string(family.firstUnit) + " to " + std::to_string(family.lastUnit) + " declare";
}

/** The families whose declarations stand directly on the pages of a module of that unit, as "PHTapTap or ...". */
std::string outermostFamilies(std::optional<int> unit, bool unitFolder) {
  std::vector<std::string> names;
  for (const auto& family : declarationFamilies()) {
    // When the module id gives no unit, every outermost family is named instead of none, so the
    // message still says what a page can hold.
    if (family.outermost() && (!unit || family.belongsTo(*unit, unitFolder)))
      names.push_back("PH" + std::string(family.name));
  }
  return alternatives(names);
}

/** Where a family's declarations stand, as a message ends: "directly inside a PHTapTap declaration". */
std::string placeOf(const DeclarationFamily& family) {
  if (family.outermost()) return "directly on a page";
  std::vector<std::string> names;
  for (std::string_view parent : family.standsIn) {
    if (!parent.empty()) names.push_back("PH" + std::string(parent));
  }
  return "directly inside a " + alternatives(names) + " declaration";
}

}  // namespace

ModuleCheck::ModuleCheck(const Document& document, std::string_view moduleId, std::vector<Diagnostic>& out)
    : _doc(document), _moduleId(moduleId), _unit(KindName::unitOf(moduleId)), _unitFolder(ofUnitFolder(moduleId)), _out(out) {
  // The lambda keeps a pointer to this object, so the report works only while the object lives and
  // stays where it is.
  _report = [this](int line, std::string message) { error(line, std::move(message)); };
}

void ModuleCheck::run() {
  checkRoot();
  checkPages();
  checkModuleKinds();
  for (const Element& child : _doc.root.children) {
    // What ends on frame 1 is on no page, so its place is not checked here; checkRoot reports
    // declarations found there.
    walk(child, {child.lastFrame >= 2 ? kPage : kUnchecked, "a page"});
  }
  for (const auto& [id, symbol] : _doc.symbols) {
    checkJsonAttributes(symbol.tv, symbol.line);
    // A plain clip starts with an empty standsIn, which is neither a family name nor the page. The
    // two branches below replace it for kinds and page clips; a kind of no known family becomes
    // unchecked, as there is no family to hold its children to.
    Container container{std::string_view(), "the clip " + inQuotes(id)};
    if (isDeclarationKind(symbol)) {
      checkDeclarationKind(symbol);
      auto name = KindName::parse(symbol.id);
      const DeclarationFamily* family = name ? findFamily(name->family) : nullptr;
      container = {family ? family->name : kUnchecked, inQuotes(id)};
    } else if (symbol.className == kPageClass) {
      container = {kPage, "a page"};
    }
    // Each symbol's children are walked here once, however often the symbol is placed; walk() does
    // not follow a use into its symbol.
    for (const Element& child : symbol.children) walk(child, container);
  }
}

void ModuleCheck::error(int line, std::string message) {
  Diagnostic diagnostic{_doc.file, line, std::move(message)};
  // A kind placed several times shows a fault of its own once.
  if (std::find(_out.begin(), _out.end(), diagnostic) == _out.end()) _out.push_back(std::move(diagnostic));
}

void ModuleCheck::checkRoot() {
  const Symbol& root = _doc.root;
  if (root.className != kModuleClass) {
    error(root.line, "the module root carries tv:class=" + inQuotes(root.className) + ", not " + inQuotes(kModuleClass));
  }
  const Symbol* props = nullptr;
  bool hasProps = false;
  for (const Element* element : root.childrenOn(1)) {
    if (classOf(_doc, *element) == kPropsClass) {
      hasProps = true;
      // The first props clip that resolves to a symbol is the one checked. A clip that has the
      // class but places no symbol still counts as present, and its props are not looked at.
      if (!props) props = placedSymbol(_doc, *element);
    }
    // The set starts empty for each element, so two elements on frame 1 that place the same clip
    // are both reported, each at its own line.
    std::set<const Symbol*> seen;
    if (auto declaration = declarationWithin(*element, seen)) {
      error(element->line, "frame 1 holds the declaration " + inQuotes(*declaration) +
                               "; it would run before the module is shown and never complete");
    }
  }
  if (!hasProps) error(root.line, "frame 1 holds no " + inQuotes(kPropsClass) + " clip");
  if (props) checkProps(*props);
}

std::optional<std::string> ModuleCheck::declarationWithin(const Element& element, std::set<const Symbol*>& seen) const {
  // The element itself is tested before its content, so the outermost declaration on a branch is
  // the one named in the message.
  if (classOf(_doc, element) == kPlaceholderClass) return element.href.empty() ? std::string("(inline)") : element.href;
  const std::vector<Element>* children = &element.children;
  if (const Symbol* symbol = placedSymbol(_doc, element)) {
    // A symbol seen before is not searched again: its first visit found nothing, or the search
    // would have ended. This also stops the recursion when clips place each other in a circle.
    if (!seen.insert(symbol).second) return std::nullopt;
    children = &symbol->children;
  }
  for (const Element& child : *children) {
    if (auto found = declarationWithin(child, seen)) return found;
  }
  return std::nullopt;
}

void ModuleCheck::checkPages() {
  const Symbol& root = _doc.root;
  // Without this return the loop below would simply not run, and a module without pages would pass
  // silently.
  if (root.totalFrames < 2) {
    error(root.line, "the module has no page: frame 1 holds its props, and its pages are the frames from 2 on");
    return;
  }
  for (int frame = 2; frame <= root.totalFrames; ++frame) {
    // What stands directly on the page: on the frame itself or directly in a page clip there.
    std::vector<const Element*> found;
    auto collect = [&](const Element& element) {
      const DeclarationFamily* family = familyPlaced(_doc, element);
      // Only families that stand on a page count. A part placed here by mistake is left to
      // checkPlaced, which reports where it stands.
      if (family && family->outermost()) found.push_back(&element);
    };
    for (const Element* element : root.childrenOn(frame)) {
      collect(*element);
      const Symbol* symbol = placedSymbol(_doc, *element);
      if (symbol && classOf(_doc, *element) == kPageClass) {
        // The search goes one level into a page clip and no further. An exercise inside a group is
        // therefore not found, and the page is reported as holding none in addition to the message
        // about the group.
        for (const Element& child : symbol->children) collect(child);
      }
    }
    // Frame 1 is no page, so frame 2 is page 1.
    std::string page = "page " + std::to_string(frame - 1) + " (frame " + std::to_string(frame) + ")";
    if (found.empty()) {
      error(root.line, page + " holds no " + outermostFamilies(_unit, _unitFolder) + " declaration; each page holds one, directly on it");
    }
    // The first declaration found is taken as the page's own, and each later one is reported
    // against it; three on a page give two messages.
    for (std::size_t i = 1; i < found.size(); ++i) {
      error(found[i]->line, page + " holds a second declaration that stands directly on a page, " +
                                inQuotes(found[i]->href) + ", besides " + inQuotes(found[0]->href) + " at line " +
                                std::to_string(found[0]->line) + "; each page holds one");
    }
  }
}

void ModuleCheck::checkProps(const Symbol& props) {
  auto value = quietParams(props.tv.find("props"));
  // Props that do not parse are skipped here, since run() already reports them through
  // checkJsonAttributes. Without a known unit there is no telling which of the two rules below
  // applies.
  if (!value || !_unit) return;
  // The empty record is static so that the reference below has something lasting to bind to when
  // the props are null.
  static const Value::Record kNothing;
  const Value::Record& set = value->isRecord() ? value->asRecord() : kNothing;
  std::string written = value->isNull() ? std::string("nothing") : platform::toJson(*value);

  if (*_unit > 0) {
    if (!set.empty()) {
      error(props.line, std::string(_unitFolder ? "the props of a unit's module" : "the props of an activity module") +
                            " set nothing, so that it offers home, back and refresh; " +
                            inQuotes(props.id) + " sets " + written);
    }
    return;
  }
  if (props.id != "Props__") error(props.line, "the home module's props kind is " + inQuotes("Props__") + ", not " + inQuotes(props.id));
  bool homeProps = set.size() == kHomeProps.size();
  // The record is compared position by position, so the order of the keys matters as well as their
  // values. The size test before the loop keeps i within kHomeProps.
  for (std::size_t i = 0; homeProps && i < set.size(); ++i) {
    homeProps = set[i].first == kHomeProps[i] && set[i].second == Value(true);
  }
  if (!homeProps) {
    error(props.line, "the home module's props set homeDisabled, backDisabled and refreshDisabled to true, in this "
                      "order, and nothing else; " + inQuotes(props.id) + " sets " + written);
  }
}

void ModuleCheck::checkModuleKinds() {
  std::vector<const Symbol*> outermost;
  // Numbered solution buttons are collected first and judged after the loop, because the
  // multiple-choice exercise that permits them may come later among the symbols.
  std::vector<const Symbol*> secondButtons;
  bool choiceExercise = false;
  for (const auto& [id, symbol] : _doc.symbols) {
    if (!isDeclarationKind(symbol)) continue;
    auto name = KindName::parse(id);
    const DeclarationFamily* family = name ? findFamily(name->family) : nullptr;
    if (!family) continue;
    if (family->outermost()) outermost.push_back(&symbol);
    if (family->name == "MChoiceExercise") choiceExercise = true;
    if (family->name == kSolutionButtonFamily && !name->number.empty()) secondButtons.push_back(&symbol);
  }
  if (!choiceExercise) {
    for (const Symbol* button : secondButtons) {
      error(button->line, inQuotes(button->id) + " is a second solution-button kind, which only the multiple-choice "
                                                 "modules declare; an exercise's solution button is PHSolutionButton");
    }
  }
  // Sorting by line makes the kind written first in the file the accepted one, whatever order the
  // symbols are kept in; the later ones are reported against it.
  std::sort(outermost.begin(), outermost.end(), [](const Symbol* a, const Symbol* b) { return a->line < b->line; });
  for (std::size_t i = 1; i < outermost.size(); ++i) {
    error(outermost[i]->line, inQuotes(outermost[i]->id) + " is a second kind whose declarations stand directly on a page, "
                              "besides " + inQuotes(outermost[0]->id) + "; a module declares exactly one");
  }
}

void ModuleCheck::walk(const Element& element, const Container& container) {
  checkJsonAttributes(element.tv, element.line);
  if (element.kind == Element::Kind::Image) checkImage(element);
  checkPlaced(element, container);
  // Only groups are entered. The content of a placed symbol belongs to that symbol and is walked
  // from run() with its own container.
  if (element.kind != Element::Kind::Group) return;
  // A group keeps the container's name for the message but ends direct standing, for deeper groups
  // too. A family that would be allowed here directly is thus still reported inside a group.
  Container inside{container.standsIn, container.name, false};
  for (const Element& child : element.children) walk(child, inside);
}

void ModuleCheck::checkPlaced(const Element& element, const Container& container) {
  const Symbol* kind = placedSymbol(_doc, element);
  const DeclarationFamily* family = familyPlaced(_doc, element);
  if (!family) {
    // There are two ways to end up without a family. A PH symbol placed with a foreign tv:class is
    // reported here, while one whose name or family is unknown is left to checkDeclarationKind,
    // which reports it once at the symbol.
    if (kind && isDeclarationKind(*kind)) {
      if (!element.className.empty() && element.className != kPlaceholderClass) {
        error(element.line, "the placement of " + inQuotes(kind->id) + " carries tv:class=" + inQuotes(element.className) +
                                "; a declaration is created as " + inQuotes(kPlaceholderClass));
      }
    } else if (element.className == kPlaceholderClass) {
      error(element.line, "this element is created as " + inQuotes(kPlaceholderClass) +
                              " but places no declaration kind; a declaration places a PH<Family><n>__<module id> kind");
    }
    return;
  }
  checkSettings(kind->id, element.line, element.tv, true, *family);

  // Two separate faults meet in this test: a group in between, or a parent that the family does
  // not stand in. The text of where tells them apart.
  if (container.standsIn != kUnchecked && (!container.direct || !family->standsDirectlyIn(container.standsIn))) {
    std::string where = container.direct ? (container.standsIn == kPage ? "directly on a page" : "directly inside " + container.name)
                       : container.standsIn == kPage ? "inside a group on a page"
                                                     : "inside a group of " + container.name;
    std::string why = family->outermost() ? "" : ", which finds its parts among its direct children only";
    error(element.line, inQuotes(kind->id) + " stands " + where + "; a PH" + std::string(family->name) +
                            " declaration must stand " + placeOf(*family) + why);
  }

  const std::string* params = element.tv.find("params");
  // When neither the placement nor the kind gives params, the check goes on with null params. A
  // kind with listed children but no list is then reported at the line of the placement.
  if (!params && kind->tv.contains("params")) return;  // the kind's own params, checked with the kind
  if (auto value = quietParams(params)) checkParams({_doc, *kind, *family, *value, element.line});
}

void ModuleCheck::checkImage(const Element& image) {
  if (image.href.empty()) return;  // the parser reports it
  std::filesystem::path relative(image.href);
  if (!platform::loader::isContained(relative)) {
    error(image.line, "the image " + inQuotes(image.href) +
                          " lies outside the module's folder; a module shows images from its own folder only");
    // Returning here keeps a path that leads out of the folder from being looked up on the disk.
    return;
  }
  // A document without a file name has no folder to search, so only the form of the path is
  // checked.
  if (_doc.file.empty()) return;
  // This overload does not throw; a lookup that fails counts as an image that is not there.
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(std::filesystem::path(_doc.file).parent_path() / relative, ignored)) {
    error(image.line, "the image " + inQuotes(image.href) + " is not in the module's folder");
  }
}

void ModuleCheck::checkJsonAttributes(const platform::doc::Attributes& tv, int line) {
  for (std::string_view name : {"params", "props"}) {
    // The parsed value is dropped, as only the messages matter here. The later checks parse the
    // text again with quietParams, which stays silent, so bad JSON is reported in one place.
    if (const std::string* text = tv.find(name)) parseObject(*text, name, line);
  }
}

std::optional<Value> ModuleCheck::parseObject(const std::string& text, std::string_view attribute, int line) {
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

void ModuleCheck::checkDeclarationKind(const Symbol& kind) {
  auto name = KindName::parse(kind.id);
  // Without a parsed name or a known family there is nothing to compare with, so these two faults
  // end the check. The ones after them do not, and a kind can show several at once.
  if (!name) {
    error(kind.line, "the declaration kind " + inQuotes(kind.id) + " is not named PH<Family><n>__<module id>");
    return;
  }
  const DeclarationFamily* family = findFamily(name->family);
  if (!family) {
    error(kind.line, "the declaration kind " + inQuotes(kind.id) + " belongs to no family (" + inQuotes(name->family) + ")");
    return;
  }
  if (!family->takesNumber(name->number)) {
    error(kind.line, inQuotes(kind.id) + (name->number.empty() ? std::string(" carries no symbol number")
                                                               : " carries the symbol number " + name->number) +
                         "; PH" + std::string(family->name) + " kinds " + numbering(*family));
  }
  if (name->moduleId != _moduleId) {
    error(kind.line, "the declaration kind " + inQuotes(kind.id) + " names the module " + inQuotes(name->moduleId) +
                         " but lies in the module " + inQuotes(_moduleId));
  }
  if (_unit && !family->belongsTo(*_unit, _unitFolder)) {
    // Passing the family's own unitModule makes the second argument match, so this asks about the
    // unit range alone. A family of units 4 to 9 in "Un2Ac1" gets "units 4 to 9 declare, not unit
    // 2"; in the module "Un4" the range fits, and the message is about unit folder against
    // activity.
    std::string why = !family->belongsTo(*_unit, family->unitModule)
                          ? units(*family) + (*_unit == 0 ? "; the home module declares the unit menu only"
                                                          : ", not unit " + std::to_string(*_unit))
                      : family->unitModule ? "the module of a unit folder declares, not an activity"
                                           : "activities declare; the module of a unit folder declares its lesson menu only";
    error(kind.line, inQuotes(kind.id) + " is a PH" + std::string(family->name) + " kind, which " + why);
  }
  if (kind.className != kPlaceholderClass) {
    error(kind.line, inQuotes(kind.id) + " carries tv:class=" + inQuotes(kind.className) + ", not " + inQuotes(kPlaceholderClass));
  }
  checkSettings(kind.id, kind.line, kind.tv, false, *family);

  if (family->exercise) {
    // The view is a temporary made only for counting. Its null Value lives to the end of the
    // statement, which is enough because children() has returned its own vector by then.
    std::size_t buttons = DeclarationView{_doc, kind, *family, Value(), kind.line}.children(kSolutionButtonFamily).size();
    if (buttons != 1) {
      error(kind.line, inQuotes(kind.id) + " holds " +
                           counted(buttons, "solution-button declaration", "solution-button declarations") +
                           " as direct children; an exercise needs exactly one");
    }
  }
  // A kind without params is not checked here, since each placement may give its own; checkPlaced
  // then checks it at the placement's line.
  if (const std::string* params = kind.tv.find("params")) {
    if (auto value = quietParams(params)) checkParams({_doc, kind, *family, *value, kind.line});
  }
}

void ModuleCheck::checkSettings(const std::string& kindId, int line, const platform::doc::Attributes& tv,
                                bool onPlacement, const DeclarationFamily& family) {
  const std::string* component = tv.find("component");
  // A kind must name the component, while a placement may leave it out. If a placement does name
  // one, it must still be the family's, so it cannot switch the component.
  if ((!onPlacement || component) && (!component || *component != family.component)) {
    error(line, inQuotes(kindId) + " carries tv:component=" + inQuotes(component ? *component : "") +
                    ", its family needs " + inQuotes(family.component));
  }
  checkFlag(kindId, line, "controller", tv.find("controller"), onPlacement, family.controller);
  checkFlag(kindId, line, "own-depth", tv.find("own-depth"), onPlacement, family.ownDepth);
  if (const std::string* locale = tv.find("locale")) {
    error(line, inQuotes(kindId) + " carries tv:locale=" + inQuotes(*locale) +
                    "; the book's declarations give no locale, so that they come up whatever the language");
  }
}

void ModuleCheck::checkFlag(const std::string& kindId, int line, std::string_view name, const std::string* value,
                            bool onPlacement, bool expected) {
  // A placement that says nothing overrides nothing, and the kind's own flag is checked with the
  // kind.
  if (onPlacement && !value) return;
  if (value && *value != "true" && *value != "false") {
    error(line, inQuotes(kindId) + " carries tv:" + std::string(name) + "=" + inQuotes(*value) + ", which is neither " +
                    inQuotes("true") + " nor " + inQuotes("false"));
    return;
  }
  // On a kind a missing flag counts as false. A family with controller set therefore reports a
  // kind that leaves tv:controller out, and one without it accepts the omission.
  bool actual = value && *value == "true";
  if (actual != expected) {
    error(line, inQuotes(kindId) + " carries tv:" + std::string(name) + "=" + inQuotes(actual ? "true" : "false") +
                    ", its family needs " + inQuotes(expected ? "true" : "false"));
  }
}

void ModuleCheck::checkParams(const DeclarationView& view) {
  const DeclarationFamily& family = view.family;
  // Null params have no keys to check, but the lists and the family rules below still run, as a
  // missing list can itself be a fault.
  if (view.params.isRecord()) {
    std::vector<std::string> takes;
    for (const auto& list : family.lists) {
      if (!list.key.empty()) takes.emplace_back(list.key);
    }
    if (!family.param.key.empty()) takes.emplace_back(family.param.key);
    for (const auto& [key, value] : view.params.asRecord()) {
      if (family.takesParam(key)) continue;
      std::string taken = takes.empty() ? "take no params" : "take only " + alternatives(takes, " and ");
      error(view.line, inQuotes(view.kind.id) + " gives the params key " + inQuotes(key) + "; PH" +
                           std::string(family.name) + " declarations " + taken);
    }
    // A missing param is no fault at this point; only a value of the wrong type is reported.
    if (const Value* value = family.param.key.empty() ? nullptr : view.params.find(family.param.key)) {
      // The texts are indexed by ParamType, so they must stay in the order Text, Flag, Record, and
      // a new type needs an entry here and a branch below.
      static constexpr std::array<std::string_view, 3> kTypes{"a text", "true or false", "a record"};
      bool fits = family.param.type == ParamType::Text   ? value->isText()
                  : family.param.type == ParamType::Flag ? value->isBool()
                                                         : value->isRecord();
      if (!fits) {
        error(view.line, std::string(family.param.key) + " of " + inQuotes(view.kind.id) + " is " + platform::toJson(*value) +
                             ", not " + std::string(kTypes[static_cast<std::size_t>(family.param.type)]));
      }
    }
  }
  checkLists(view);
  // The rules run even when faults were reported above, so a rule cannot take it for granted that
  // the params hold well-formed lists.
  for (FamilyRule rule : familyRules(family.name)) rule(view, _report);
}

void ModuleCheck::checkLists(const DeclarationView& view) {
  for (const auto& list : view.family.lists) {
    // A family with fewer than two lists leaves the rest of the array with empty keys.
    if (list.key.empty()) continue;
    std::size_t children = view.children(list.childFamily).size();
    const Value* value = view.params.isRecord() ? view.params.find(list.key) : nullptr;
    std::string what = inQuotes(view.kind.id) + " holds " +
                       counted(children, "PH" + std::string(list.childFamily) + " declaration",
                               "PH" + std::string(list.childFamily) + " declarations") +
                       " as direct children";
    // A list that is absent or null is fine as long as there are no children to configure; an
    // empty list is fine then too, since its size matches.
    if (!value || value->isNull()) {
      if (children > 0) error(view.line, what + " but its params have no " + std::string(list.key) + " list");
    } else if (!value->isList()) {
      error(view.line, std::string(list.key) + " of " + inQuotes(view.kind.id) + " is not a list");
    } else {
      // A wrong length does not end the check. With three children and four entries the length is
      // reported once, and then all four entries are still checked one by one.
      if (value->size() != children) {
        error(view.line, what + " but " + std::string(list.key) + " has " + counted(value->size(), "entry", "entries"));
      }
      checkListEntries(view, list, value->asList(), _report);
    }
  }
}

}  // namespace tavrin::content
