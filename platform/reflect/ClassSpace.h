#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/base/Object.h"
#include "platform/reflect/ClassBuilder.h"
#include "platform/reflect/ClassInfo.h"

namespace platform {

/** A class name that no space on the way up defines, or an object whose class is unknown. */
class ClassNotFoundError : public std::runtime_error {
 public:
  /** what() reads `Class "<name>" is not defined`. */
  explicit ClassNotFoundError(std::string className);
  /** what() reads `No class is defined for C++ type "<readable type name>"`. */
  static ClassNotFoundError forType(const std::type_info& type);

  /** The missing name, or the readable C++ type name. */
  const std::string& className() const { return _className; }

 private:
  ClassNotFoundError(std::string className, const std::string& message);

  std::string _className;
};

/** A named set of classes below an optional parent space. Lookups look here first, then up the
 *  parents; a name already defined here or above keeps its first definition. A space must outlive
 *  the objects created from it, which point at its ClassInfo. */
class ClassSpace {
 public:
  explicit ClassSpace(std::string name, std::shared_ptr<const ClassSpace> parent = nullptr);
  ClassSpace(const ClassSpace&) = delete;
  ClassSpace& operator=(const ClassSpace&) = delete;

  /** The process-wide root space of the application's own classes. */
  static const std::shared_ptr<ClassSpace>& application();
  /** Replaces the application space with an empty one; spaces and objects of the old one must be gone. */
  static void resetForTests();

  /** A name already taken here or above is reported and this definition ignored. T gets a factory
   *  when default-constructible, and typeid(T) is recorded so objects made in C++ are known too. */
  template <class T>
  ClassBuilder<T> define(std::string name);
  /** Defines a class without a C++ type of its own (an interface, a drawn symbol with a factory). */
  ClassBuilder<Object> define(std::string name);

  /** Throws ClassNotFoundError for an unknown name, std::logic_error for a class without a factory. */
  ObjectPtr create(std::string_view name) const;
  /** A new object of the object's own class; throws ClassNotFoundError when its class is unknown. */
  ObjectPtr newInstanceOf(const Object& object) const;

  /** The class of that name here or in a parent space, or null. */
  const ClassInfo* find(std::string_view name) const;
  /** As find, but throws ClassNotFoundError. */
  const ClassInfo& get(std::string_view name) const;
  /** The first class defined for that C++ type here or in a parent space, or null. */
  const ClassInfo* findType(const std::type_info& type) const;
  /** The object's class: the one it was created as, else the one of its C++ type; or null. */
  const ClassInfo* infoOf(const Object& object) const;
  /** As infoOf, but throws ClassNotFoundError naming the object's C++ type. */
  const ClassInfo& classOf(const Object& object) const;

  /** True for the object's own class, any base and any interface; false when its class is unknown. */
  bool isA(const Object& object, std::string_view name) const;
  std::vector<std::string> basesOf(const Object& object) const;
  std::vector<std::string> interfacesOf(const Object& object) const;

  const std::string& name() const { return _name; }
  const std::shared_ptr<const ClassSpace>& parent() const { return _parent; }

 private:
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
  };

  /** Stores the class and returns it, or reports the clash, leaves info alone and returns null. */
  ClassInfo* insert(std::unique_ptr<ClassInfo>& info);

  std::string _name;
  std::shared_ptr<const ClassSpace> _parent;
  std::unordered_map<std::string, std::unique_ptr<ClassInfo>, NameHash, std::equal_to<>> _classes;
  std::unordered_map<std::type_index, const ClassInfo*> _types;
};

template <class T>
ClassBuilder<T> ClassSpace::define(std::string name) {
  static_assert(std::derived_from<T, Object>, "a defined class derives from platform::Object");
  ClassInfo::Factory factory;
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
    factory = [] { return ObjectPtr(std::make_shared<T>()); };
  auto info = std::make_unique<ClassInfo>(std::move(name), std::move(factory), &typeid(T));
  if (ClassInfo* stored = insert(info)) return ClassBuilder<T>(*stored);
  return ClassBuilder<T>(std::move(info));
}

}  // namespace platform
