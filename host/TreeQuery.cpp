/*
 * Finds display objects by the paths scripts use and gives objects a readable class name.
 */
#include "host/TreeQuery.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/display/Stage.h"
#include "platform/reflect/ClassInfo.h"

namespace platform::host {
namespace {

// A child is compared before its own children, and its whole subtree is searched before the next
// sibling. The starting container itself is not compared.
DisplayObjectPtr findAnywhere(const Container& container, std::string_view name) {
  for (auto& child : container.children()) {
    if (child->name() == name) return child;
    if (auto* inner = dynamic_cast<const Container*>(child.get())) {
      if (auto found = findAnywhere(*inner, name)) return found;
    }
  }
  return nullptr;
}

}  // namespace

DisplayObjectPtr findByPath(const Stage& stage, std::string_view path) {
  if (path.empty()) return nullptr;
  if (path.front() == '*') {
    path.remove_prefix(1);
    // The rest is taken as one name, dots included: "*a.b" looks for an object called "a.b".
    return path.empty() ? nullptr : findAnywhere(stage, path);
  }
  const Container* container = &stage;
  DisplayObjectPtr found;
  while (true) {
    auto dot = path.find('.');
    std::string_view name = path.substr(0, dot);
    // Ends the walk when the previous object holds no children, and for empty parts, so "a..b" and
    // "a." find nothing.
    if (!container || name.empty()) return nullptr;
    found = container->getChildByName(name);
    if (!found) return nullptr;
    if (dot == std::string_view::npos) return found;
    path.remove_prefix(dot + 1);
    container = dynamic_cast<const Container*>(found.get());
  }
}

std::string classNameOf(const DisplayObject& object) {
  if (const ClassInfo* info = object.classInfo()) return info->name();
  const char* mangled = typeid(object).name();
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence free as the deleter.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

}  // namespace platform::host
