/*
 * Parses a display tree from JSON and answers questions about it by walking it depth first, a
 * parent before its children. The queries for one object go through find() and stop at the first
 * match, while those for many go through allOfClass() and visit the whole tree. A tree that could
 * not be read gives null, an empty list or 0, so queries need no check first. The pointers
 * returned aim into the dump's own tree and must not outlive it.
 */
#include "Dump.h"

#include <fstream>
#include <sstream>

#include "platform/reflect/Json.h"

namespace e2e_test {
namespace {

// The object is tested before its children, so an outer match wins over one nested inside it.
const platform::Value* findBelow(const platform::Value& object,
                                 const std::function<bool(const platform::Value&)>& wanted) {
  if (wanted(object)) return &object;
  for (const platform::Value& child : Dump::children(object)) {
    if (const platform::Value* found = findBelow(child, wanted)) return found;
  }
  return nullptr;
}

// A missing key, a value that is not text and an object that is no record all come back as empty
// text, which lets the searches compare without checking each object's shape.
std::string textOf(const platform::Value& object, std::string_view key) {
  const platform::Value* value = object.isRecord() ? object.find(key) : nullptr;
  return value && value->isText() ? value->asText() : std::string();
}

}  // namespace

Dump Dump::read(const std::filesystem::path& file) {
  Dump dump;
  std::ifstream in(file);
  if (!in) return dump;
  std::stringstream text;
  text << in.rdbuf();
  try {
    dump._root = platform::parseJson(text.str());
  } catch (const platform::JsonError&) {
    // Malformed text ends in the same state as a missing file, so callers have one failure to test
    // for.
    dump._root = platform::Value();
  }
  return dump;
}

const platform::Value* Dump::byClass(std::string_view name) const {
  return find([name](const platform::Value& object) { return textOf(object, "class") == name; });
}

std::vector<const platform::Value*> Dump::allOfClass(std::string_view name) const {
  std::vector<const platform::Value*> found;
  // The walk calls itself, so it needs a named std::function type. It goes on below a match, so
  // objects of the class nested in one another are all found.
  const std::function<void(const platform::Value&)> walk = [&](const platform::Value& object) {
    if (textOf(object, "class") == name) found.push_back(&object);
    for (const platform::Value& child : children(object)) walk(child);
  };
  if (valid()) walk(_root);
  return found;
}

std::vector<double> Dump::alphasOf(std::string_view name) const {
  std::vector<double> alphas;
  for (const platform::Value* object : allOfClass(name)) alphas.push_back(object->get("alpha").toNumber());
  return alphas;
}

std::vector<int> Dump::framesOf(std::string_view name) const {
  std::vector<int> frames;
  for (const platform::Value* object : allOfClass(name)) frames.push_back(frame(*object));
  return frames;
}

int Dump::frameOf(std::string_view name) const {
  const platform::Value* object = byClass(name);
  return object ? frame(*object) : 0;
}

const platform::Value* Dump::byName(std::string_view name) const {
  return find([name](const platform::Value& object) { return textOf(object, "name") == name; });
}

platform::Rectangle Dump::bounds(const platform::Value& object) {
  const platform::Value& box = object.get("bounds");
  return {box.get("x").toNumber(), box.get("y").toNumber(), box.get("width").toNumber(),
          box.get("height").toNumber()};
}

std::string Dump::className(const platform::Value& object) { return textOf(object, "class"); }

int Dump::frame(const platform::Value& object) {
  const platform::Value& shown = object.get("currentFrame");
  return shown.isNumeric() ? shown.toInt() : 0;
}

const platform::Value::List& Dump::children(const platform::Value& object) {
  // Static because a reference to it is returned: a local list would be gone before the caller
  // could loop over it.
  static const platform::Value::List none;
  const platform::Value* list = object.isRecord() ? object.find("children") : nullptr;
  return list && list->isList() ? list->asList() : none;
}

const platform::Value* Dump::find(const std::function<bool(const platform::Value&)>& wanted) const {
  return valid() ? findBelow(_root, wanted) : nullptr;
}

}  // namespace e2e_test
