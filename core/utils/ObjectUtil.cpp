/*
 * Copies values and display objects, prints records and answers questions about classes by name.
 * The class questions and cloneMC go through the application's class space, while the value
 * functions look only at the value's kind and reject unsuitable ones by throwing.
 */
#include "core/utils/ObjectUtil.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/utils/TextForm.h"
#include "platform/loader/ModuleDocument.h"
#include "platform/reflect/ClassSpace.h"
#include "platform/reflect/Json.h"

namespace gr::vop {
namespace {

// Matches substrings, not whole names: "Clip" is found in "MovieClip", and an empty part matches
// as soon as there is one name.
bool anyContains(const std::vector<std::string>& names, std::string_view part) {
  return std::any_of(names.begin(), names.end(),
                     [&](const std::string& name) { return name.find(part) != std::string::npos; });
}

}  // namespace

platform::Value ObjectUtil::cloneObject(const platform::Value& object) { return platform::deepCopy(object); }

platform::DisplayObjectPtr ObjectUtil::cloneMC(const platform::DisplayObject& clip) {
  const platform::ClassSpace& application = *platform::ClassSpace::application();
  const platform::ClassInfo& info = application.classOf(clip);
  // The name is resolved in the space that the class belongs to; the application's space serves
  // only classes that have none.
  const platform::ClassSpace& space = info.space() ? *info.space() : application;
  return platform::loader::createDisplayObject(space, info.name());
}

std::string ObjectUtil::getTypeOfVector(const platform::Value& list) {
  if (!list.isList() || list.elementType().empty()) {
    throw std::invalid_argument("getTypeOfVector: " + list.describe() + " is not a typed list");
  }
  return list.elementType();
}

std::string ObjectUtil::dictionaryToJSON(const platform::Value& dictionary) {
  // Null has to be handled before the record check, which would otherwise throw for it.
  if (dictionary.isNull()) return "{}";
  if (!dictionary.isRecord()) {
    throw std::invalid_argument("dictionaryToJSON: " + dictionary.describe() + " is not a dictionary");
  }
  std::string out = "{";
  bool first = true;
  for (const auto& [key, value] : dictionary.asRecord()) {
    if (!first) out += ',';
    first = false;
    // Only the outer record is spelled out: a record inside it prints as "[object Object]", and a
    // list inside it as its elements joined by commas.
    out += key + ":" + textForm(value);
  }
  return out + "}";
}

bool ObjectUtil::extendsClass(const platform::Object& object, std::string_view name) {
  return anyContains(platform::ClassSpace::application()->basesOf(object), name);
}

bool ObjectUtil::implementsInterface(const platform::Object& object, std::string_view name) {
  return anyContains(platform::ClassSpace::application()->interfacesOf(object), name);
}

}  // namespace gr::vop
