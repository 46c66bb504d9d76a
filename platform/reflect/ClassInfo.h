#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/base/Object.h"
#include "platform/reflect/Value.h"

namespace platform {

class ClassSpace;

/** One class as the registry knows it: a qualified dotted name, its declared bases (nearest first)
 *  and interfaces, a factory, and public properties with setters. Bases and interfaces that are
 *  themselves defined in the class's space are followed when asked, so definition order is free. */
class ClassInfo {
 public:
  using Factory = std::function<ObjectPtr()>;
  /** Converts the value to the property's kind and assigns it; throws ValueError when it cannot. */
  using Setter = std::function<void(Object&, const Value&)>;

  struct Property {
    std::string name;
    /** The kind the setter converts to; empty when it takes any value as it is. */
    std::optional<Value::Kind> kind;
    Setter set;
  };

  /** type: the C++ class that instances have, when there is one. */
  explicit ClassInfo(std::string name, Factory factory = {}, const std::type_info* type = nullptr);

  void addBase(std::string name);
  void addInterface(std::string name);
  /** A property of the same name as an earlier one replaces it. */
  void addProperty(Property property);
  void setFactory(Factory factory) { _factory = std::move(factory); }

  /** A new instance whose classInfo() is this class; throws std::logic_error without a factory. */
  ObjectPtr instantiate() const;

  const std::string& name() const { return _name; }
  /** The part of the name after its last dot. */
  std::string_view shortName() const;
  bool canInstantiate() const { return static_cast<bool>(_factory); }
  const std::type_info* type() const { return _type; }
  /** The space the class was defined in; null for a class never defined in one. */
  const ClassSpace* space() const { return _space; }

  const std::vector<std::string>& declaredBases() const { return _bases; }
  const std::vector<std::string>& declaredInterfaces() const { return _interfaces; }
  const std::vector<Property>& ownProperties() const { return _properties; }

  /** Every base name, nearest first: the declared ones, each followed by the bases of its own
   *  definition when the space has one. */
  std::vector<std::string> bases() const;
  /** Every interface name of the class, its bases and (when defined) the interfaces themselves. */
  std::vector<std::string> interfaces() const;
  /** The class's own property of that name, else the nearest base's; null when there is none. */
  const Property* findProperty(std::string_view name) const;
  /** True for the class's own name, any base and any interface. */
  bool isA(std::string_view name) const;

 private:
  friend class ClassSpace;

  /** Calls visit(name, definition or null) for every base, nearest first, until it returns true. */
  template <class Visit>
  bool walkBases(Visit&& visit, int depth = 0) const;
  const ClassInfo* resolve(std::string_view name) const;

  std::string _name;
  Factory _factory;
  const std::type_info* _type;
  const ClassSpace* _space = nullptr;
  std::vector<std::string> _bases;
  std::vector<std::string> _interfaces;
  std::vector<Property> _properties;
};

}  // namespace platform
