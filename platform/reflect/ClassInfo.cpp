/*
 * Answers questions about one class by combining its own declarations with those of its bases and
 * interfaces, whose names are looked up in the owning space at each call. walkBases is the shared
 * depth-first walk behind the inherited queries, and its visitor decides when to stop. Nothing is
 * cached, so a base defined later is seen by the next query. Without a space, the declared names
 * are still reported but not followed.
 */
#include "platform/reflect/ClassInfo.h"

#include <algorithm>
#include <stdexcept>

#include "platform/reflect/ClassSpace.h"

namespace platform {
namespace {

/** How far base and interface chains are followed; only a cycle in the definitions goes deeper. */
constexpr int kMaxChainDepth = 64;

bool contains(const std::vector<std::string>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

const ClassInfo::Property* ownProperty(const ClassInfo& info, std::string_view name) {
  for (const auto& property : info.ownProperties())
    if (property.name == name) return &property;
  return nullptr;
}

/** Adds an interface and, when it is defined, the interfaces it extends. */
void collectInterface(const std::string& name, const ClassInfo& owner, std::vector<std::string>& out, int depth) {
  // Checking before descending also ends cycles: if A extends B and B extends A, the second visit
  // to A returns here.
  if (contains(out, name)) return;
  out.push_back(name);
  const ClassInfo* definition = owner.space() ? owner.space()->find(name) : nullptr;
  if (!definition || depth >= kMaxChainDepth) return;
  // The recursion passes the definition as owner, so its names resolve from the space it was
  // defined in. Names it declares as bases count as interfaces too.
  for (const auto& base : definition->declaredBases()) collectInterface(base, *definition, out, depth + 1);
  for (const auto& extended : definition->declaredInterfaces()) collectInterface(extended, *definition, out, depth + 1);
}

}  // namespace

ClassInfo::ClassInfo(std::string name, Factory factory, const std::type_info* type)
    : _name(std::move(name)), _factory(std::move(factory)), _type(type) {}

void ClassInfo::addBase(std::string name) {
  if (!contains(_bases, name)) _bases.push_back(std::move(name));
}

void ClassInfo::addInterface(std::string name) {
  if (!contains(_interfaces, name)) _interfaces.push_back(std::move(name));
}

void ClassInfo::addProperty(Property property) {
  for (auto& existing : _properties) {
    if (existing.name == property.name) {
      // Replacing in place keeps names unique and the property's position unchanged.
      existing = std::move(property);
      return;
    }
  }
  _properties.push_back(std::move(property));
}

ObjectPtr ClassInfo::instantiate() const {
  if (!_factory) throw std::logic_error("Class \"" + _name + "\" cannot be instantiated");
  ObjectPtr object = _factory();
  if (!object) throw std::logic_error("The factory of class \"" + _name + "\" made no object");
  object->setClassInfo(this);
  return object;
}

std::string_view ClassInfo::shortName() const {
  std::string_view name = _name;
  auto dot = name.rfind('.');
  return dot == std::string_view::npos ? name : name.substr(dot + 1);
}

std::vector<std::string> ClassInfo::bases() const {
  std::vector<std::string> out;
  walkBases([&](const std::string& base, const ClassInfo*) {
    // A base reachable by two paths keeps its first position: if D has bases B and C, which both
    // derive from A, the result is B, A, C.
    if (!contains(out, base)) out.push_back(base);
    return false;
  });
  return out;
}

std::vector<std::string> ClassInfo::interfaces() const {
  std::vector<std::string> out;
  for (const auto& name : _interfaces) collectInterface(name, *this, out, 0);
  walkBases([&](const std::string&, const ClassInfo* definition) {
    if (definition)
      for (const auto& name : definition->_interfaces) collectInterface(name, *definition, out, 0);
    return false;
  });
  return out;
}

const ClassInfo::Property* ClassInfo::findProperty(std::string_view name) const {
  if (const Property* own = ownProperty(*this, name)) return own;
  const Property* inherited = nullptr;
  walkBases([&](const std::string&, const ClassInfo* definition) {
    // The first hit stops the walk, so everything above the first declared base is searched before
    // the second declared base.
    return definition && (inherited = ownProperty(*definition, name)) != nullptr;
  });
  return inherited;
}

bool ClassInfo::isA(std::string_view name) const {
  if (name == _name) return true;
  if (walkBases([&](const std::string& base, const ClassInfo*) { return base == name; })) return true;
  return contains(interfaces(), name);
}

template <class Visit>
bool ClassInfo::walkBases(Visit&& visit, int depth) const {
  if (depth >= kMaxChainDepth) return false;
  for (const auto& base : _bases) {
    const ClassInfo* definition = resolve(base);
    // Visiting before descending gives the nearest-first order within a branch. A base shared by
    // two branches is visited once per path, so visitors that collect names must drop duplicates
    // themselves.
    if (visit(base, definition)) return true;
    if (definition && definition->walkBases(visit, depth + 1)) return true;
  }
  return false;
}

const ClassInfo* ClassInfo::resolve(std::string_view name) const { return _space ? _space->find(name) : nullptr; }

}  // namespace platform
