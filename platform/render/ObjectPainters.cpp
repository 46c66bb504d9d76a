/*
 * Keeps one process-wide table from exact C++ type to painter function.
 */
#include "platform/render/ObjectPainters.h"

#include <unordered_map>

#include "platform/display/DisplayObject.h"

namespace platform {
namespace {

// Built on first use, so registering during another file's static initialisation also works.
std::unordered_map<std::type_index, ObjectPainter>& painters() {
  static std::unordered_map<std::type_index, ObjectPainter> table;
  return table;
}

}  // namespace

void registerObjectPainter(std::type_index type, ObjectPainter painter) { painters()[type] = std::move(painter); }

const ObjectPainter* findObjectPainter(const DisplayObject& object) {
  auto& table = painters();
  if (table.empty()) return nullptr;
  // typeid sees the object's dynamic type; a subclass does not inherit its base's painter.
  auto it = table.find(std::type_index(typeid(object)));
  return it == table.end() ? nullptr : &it->second;
}

}  // namespace platform
