/*
 * Serves reads and writes of the application props from one static table that pairs each key text
 * with a getter and, for a slot, a setter. getProp and setProp both go through find, so a key has
 * to be in that table to be seen by either. Setters convert the value before they assign it, so a
 * conversion that throws leaves the slot as it was, and setProp turns the ValueError into a log
 * line.
 */
#include "app/props/BrenlowProps.h"

#include <string>

#include "book/interfaces/IMainApplication.h"
#include "core/utils/log.h"
#include "platform/display/Stage.h"

namespace tavrin {
namespace {

using platform::Value;

// N is deduced from the array, so an array of size 0 such as BUTTONBAR_PATHS gives an empty list,
// not a null value.
template <std::size_t N>
Value textList(const std::array<const char*, N>& texts) {
  Value list = Value::list();
  for (const char* text : texts) list.push(Value(text));
  return list;
}

std::optional<std::string> optionalText(const Value& value) {
  // Null is tested before the conversion, so it unsets the slot and never becomes some text.
  if (value.isNull()) return std::nullopt;
  return value.toText();
}

// A null pointer reads back as a null value, which is how an unset object slot shows itself.
Value objectValue(const platform::ObjectPtr& object) { return object ? Value(object) : Value(); }

Value fromOptional(const std::optional<std::string>& text) { return text ? Value(*text) : Value(); }

/** The object if it is a T (or null for null); throws platform::ValueError otherwise. */
template <class T>
platform::ObjectPtr objectOf(const Value& value, const char* what) {
  platform::ObjectPtr object = value.toObject();
  // The cast is only a type check: the pointer returned is the original one. A null object skips
  // the check, so null can clear the slot.
  if (object && !std::dynamic_pointer_cast<T>(object)) throw platform::ValueError(std::string("not ") + what);
  return object;
}

}  // namespace

/** One key: how to read it, and how to write it (none for a setting). */
struct BrenlowProps::Key {
  const char* name;
  Value (*get)(const BrenlowProps&);
  // Null marks a constant; setProp has to test this before it calls through the pointer.
  void (*set)(BrenlowProps&, const Value&);
};

// The table is static, so the returned pointer stays valid after the call. The lambdas capture
// nothing, which lets them convert to plain function pointers. A new slot needs a row here as well
// as its member.
const BrenlowProps::Key* BrenlowProps::find(std::string_view name) {
  static const Key keys[] = {
      {"WIDTH", [](const BrenlowProps&) { return Value(WIDTH); }, nullptr},
      {"HEIGHT", [](const BrenlowProps&) { return Value(HEIGHT); }, nullptr},
      {"SWF_HEIGHT", [](const BrenlowProps&) { return Value(SWF_HEIGHT); }, nullptr},
      {"FRAME_RATE", [](const BrenlowProps&) { return Value(FRAME_RATE); }, nullptr},
      {"COLOR", [](const BrenlowProps&) { return Value(COLOR); }, nullptr},
      {"STAGE_COLOR", [](const BrenlowProps&) { return Value(STAGE_COLOR); }, nullptr},
      {"LIBRARY", [](const BrenlowProps&) { return Value(LIBRARY); }, nullptr},
      {"EXTERNAL_SWF_FOLDER", [](const BrenlowProps&) { return Value(EXTERNAL_SWF_FOLDER); }, nullptr},
      {"DEFAULT_SWF_NAME", [](const BrenlowProps&) { return Value(DEFAULT_SWF_NAME); }, nullptr},
      {"HOME_MENU_PATHS", [](const BrenlowProps&) { return textList(HOME_MENU_PATHS); }, nullptr},
      {"BUTTONBAR_TYPE", [](const BrenlowProps&) { return Value(BUTTONBAR_TYPE); }, nullptr},
      {"TITLEBAR_RESOLVER_TYPE", [](const BrenlowProps&) { return Value(TITLEBAR_RESOLVER_TYPE); }, nullptr},
      {"BUTTONBAR_SUBMENU_DISABLED", [](const BrenlowProps&) { return Value(BUTTONBAR_SUBMENU_DISABLED); }, nullptr},
      {"BUTTONBAR_PATHS", [](const BrenlowProps&) { return textList(BUTTONBAR_PATHS); }, nullptr},
      {"main", [](const BrenlowProps& p) { return objectValue(p._main); },
       [](BrenlowProps& p, const Value& v) { p._main = objectOf<gr::vop::zerva::IMainApplication>(v, "a main application"); }},
      {"os", [](const BrenlowProps& p) { return fromOptional(p._os); },
       [](BrenlowProps& p, const Value& v) { p._os = optionalText(v); }},
      {"isDesktop", [](const BrenlowProps& p) { return Value(p._isDesktop); },
       [](BrenlowProps& p, const Value& v) { p._isDesktop = v.toBool(); }},
      {"hasTouchscreen", [](const BrenlowProps& p) { return Value(p._hasTouchscreen); },
       [](BrenlowProps& p, const Value& v) { p._hasTouchscreen = v.toBool(); }},
      {"stageRef", [](const BrenlowProps& p) { return objectValue(p._stageRef); },
       [](BrenlowProps& p, const Value& v) { p._stageRef = objectOf<platform::Stage>(v, "a stage"); }},
      {"pathToRoot", [](const BrenlowProps& p) { return fromOptional(p._pathToRoot); },
       [](BrenlowProps& p, const Value& v) { p._pathToRoot = optionalText(v); }},
      {"currentSWFPath", [](const BrenlowProps& p) { return fromOptional(p._currentSWFPath); },
       [](BrenlowProps& p, const Value& v) { p._currentSWFPath = optionalText(v); }},
  };
  for (const Key& key : keys) {
    // Compares the whole text and its case: "width" does not find "WIDTH".
    if (name == key.name) return &key;
  }
  return nullptr;
}

Value BrenlowProps::getProp(std::string_view name) const {
  const Key* key = find(name);
  if (!key) {
    gr::vop::log("getProp failed: there is no prop \"" + std::string(name) + "\"");
    return {};
  }
  return key->get(*this);
}

void BrenlowProps::setProp(std::string_view name, const Value& value) {
  const Key* key = find(name);
  if (!key) {
    gr::vop::log("setProp failed: there is no prop \"" + std::string(name) + "\"");
    return;
  }
  if (!key->set) {
    gr::vop::log("setProp failed: \"" + std::string(name) + "\" is a constant");
    return;
  }
  try {
    // An object of another class given to "stageRef" throws from objectOf before the assignment,
    // and the log line ends in "not a stage".
    key->set(*this, value);
  } catch (const platform::ValueError& error) {
    gr::vop::log("setProp failed: \"" + std::string(name) + "\" cannot take " + value.describe() + ": " + error.what());
  }
}

}  // namespace tavrin
