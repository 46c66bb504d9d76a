/*
 * Gives the text forms for the basic types, platform values, objects and exceptions; the templates
 * in the header handle the rest and call back into these. A platform value is sorted by its kind
 * and passed on to the matching overload, so a value inside a list prints as it would alone.
 */
#include "core/utils/TextForm.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "platform/reflect/ClassSpace.h"

namespace gr::vop {
namespace {

/** The C++ class of an object without namespaces or template arguments. */
std::string shortTypeName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                  std::free);
  std::string name = status == 0 && readable ? readable.get() : type.name();
  // Template arguments go first, because they may contain "::" themselves: "a::Box<b::Item>"
  // becomes "a::Box", then "Box". The other order would leave "Item>".
  if (auto angle = name.find('<'); angle != std::string::npos) name.erase(angle);
  if (auto colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
  return name;
}

}  // namespace

std::string textForm(std::string_view text) { return std::string(text); }

std::string textForm(const char* text) { return text ? std::string(text) : std::string("null"); }

std::string textForm(const std::string& text) { return text; }

std::string textForm(bool b) { return b ? "true" : "false"; }

std::string textForm(double n) { return platform::Value(n).toText(); }

std::string textForm(const platform::Value& value) {
  using Kind = platform::Value::Kind;
  switch (value.kind()) {
    case Kind::Null:
      return "null";
    case Kind::Bool:
      return textForm(value.asBool());
    case Kind::List:
      // Each element gets its own text form without brackets, so 1 and the list 2, 3 print
      // together as "1,2,3".
      return textForm(value.asList());
    case Kind::Record:
      return "[object Object]";
    case Kind::Object:
      return textForm(value.asObject().get());
    default:
      return value.toText();
  }
}

std::string textForm(const platform::Object& object) {
  // The class registered for the object wins; the C++ type name is used only when the registry has
  // no entry.
  if (const platform::ClassInfo* info = platform::ClassSpace::application()->infoOf(object)) {
    return "[object " + std::string(info->shortName()) + "]";
  }
  return "[object " + shortTypeName(typeid(object)) + "]";
}

std::string textForm(const platform::Object* object) { return object ? textForm(*object) : std::string("null"); }

std::string textForm(const std::exception& error) { return error.what(); }

}  // namespace gr::vop
