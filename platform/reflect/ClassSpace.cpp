/*
 * Maps names, C++ types and live objects to class records through a chain of spaces. Definitions
 * pass through insert, which refuses a name already known here or above; lookups walk from this
 * space to the root. Queries about an object first settle its class through infoOf. Each space
 * owns its records through the name map, while the type index and returned pointers merely borrow
 * them.
 */
#include "platform/reflect/ClassSpace.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/base/Diagnostics.h"

namespace platform {
namespace {

std::shared_ptr<ClassSpace>& applicationSlot() {
  // Created on first use, so static initialisers in other source files can define classes whatever
  // order they run in.
  static std::shared_ptr<ClassSpace> space = std::make_shared<ClassSpace>("application");
  return space;
}

/** The readable name of a C++ type ("tavrin::display::Button"). */
std::string typeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle returns malloc memory, hence std::free as the deleter. If it fails, the raw
  // type name is used.
  std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                  std::free);
  return status == 0 && readable ? readable.get() : type.name();
}

}  // namespace

ClassNotFoundError::ClassNotFoundError(std::string className)
    : std::runtime_error("Class \"" + className + "\" is not defined"), _className(std::move(className)) {}

ClassNotFoundError::ClassNotFoundError(std::string className, const std::string& message)
    : std::runtime_error(message), _className(std::move(className)) {}

ClassNotFoundError ClassNotFoundError::forType(const std::type_info& type) {
  std::string name = typeName(type);
  return ClassNotFoundError(name, "No class is defined for C++ type \"" + name + "\"");
}

ClassSpace::ClassSpace(std::string name, std::shared_ptr<const ClassSpace> parent)
    : _name(std::move(name)), _parent(std::move(parent)) {}

const std::shared_ptr<ClassSpace>& ClassSpace::application() { return applicationSlot(); }

// References from application() refer to the slot and see the new space; a copied shared_ptr still
// holds the old one.
void ClassSpace::resetForTests() { applicationSlot() = std::make_shared<ClassSpace>("application"); }

ClassBuilder<Object> ClassSpace::define(std::string name) {
  auto info = std::make_unique<ClassInfo>(std::move(name));
  if (ClassInfo* stored = insert(info)) return ClassBuilder<Object>(*stored);
  // insert leaves info untouched on a clash, so the builder receives the rejected record and the
  // stored class stays as it was.
  return ClassBuilder<Object>(std::move(info));
}

ObjectPtr ClassSpace::create(std::string_view name) const { return get(name).instantiate(); }

ObjectPtr ClassSpace::newInstanceOf(const Object& object) const { return classOf(object).instantiate(); }

const ClassInfo* ClassSpace::find(std::string_view name) const {
  // insert checks upwards but not downwards, so a parent can later gain a name a child already
  // has; the child still finds its own first.
  for (const ClassSpace* space = this; space; space = space->_parent.get()) {
    auto it = space->_classes.find(name);
    if (it != space->_classes.end()) return it->second.get();
  }
  return nullptr;
}

const ClassInfo& ClassSpace::get(std::string_view name) const {
  if (const ClassInfo* info = find(name)) return *info;
  throw ClassNotFoundError(std::string(name));
}

const ClassInfo* ClassSpace::findType(const std::type_info& type) const {
  for (const ClassSpace* space = this; space; space = space->_parent.get()) {
    auto it = space->_types.find(std::type_index(type));
    if (it != space->_types.end()) return it->second;
  }
  return nullptr;
}

const ClassInfo* ClassSpace::infoOf(const Object& object) const {
  // The recorded class comes first because several classes may share one C++ type. The fallback
  // matches that type exactly and does not try its C++ bases.
  if (const ClassInfo* info = object.classInfo()) return info;
  return findType(typeid(object));
}

const ClassInfo& ClassSpace::classOf(const Object& object) const {
  if (const ClassInfo* info = infoOf(object)) return *info;
  throw ClassNotFoundError::forType(typeid(object));
}

bool ClassSpace::isA(const Object& object, std::string_view name) const {
  const ClassInfo* info = infoOf(object);
  return info && info->isA(name);
}

std::vector<std::string> ClassSpace::basesOf(const Object& object) const {
  const ClassInfo* info = infoOf(object);
  return info ? info->bases() : std::vector<std::string>{};
}

std::vector<std::string> ClassSpace::interfacesOf(const Object& object) const {
  const ClassInfo* info = infoOf(object);
  return info ? info->interfaces() : std::vector<std::string>{};
}

ClassInfo* ClassSpace::insert(std::unique_ptr<ClassInfo>& info) {
  if (info->name().empty()) throw std::invalid_argument("A class needs a name");
  if (const ClassInfo* existing = find(info->name())) {
    report("Class \"" + info->name() + "\" is already defined in space \"" + existing->space()->name() +
           "\"; its later definition is ignored");
    return nullptr;
  }
  info->_space = this;
  ClassInfo* stored = info.get();
  // Records live behind unique_ptr, so their addresses survive a rehash of the map; the type index
  // depends on that.
  _classes.emplace(stored->name(), std::move(info));
  // The first class of a type wins: if two names are defined for the same T, findType keeps
  // returning the earlier one.
  if (stored->type() && !findType(*stored->type())) _types.emplace(std::type_index(*stored->type()), stored);
  return stored;
}

}  // namespace platform
