#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/reflect/Value.h"

namespace e2e_test {

/** A display tree as a script's `dump` step wrote it. */
class Dump {
 public:
  /** An empty tree when the file is missing or no JSON; check valid(). */
  static Dump read(const std::filesystem::path& file);

  bool valid() const { return _root.isRecord(); }
  const platform::Value& root() const { return _root; }

  /** The first object, depth first in child order, whose registered class or C++ type is the
   *  name, or null. */
  const platform::Value* byClass(std::string_view name) const;
  /** Every object of that class or C++ type, depth first in child order. */
  std::vector<const platform::Value*> allOfClass(std::string_view name) const;
  /** The alpha of every object of that class, depth first in child order. */
  std::vector<double> alphasOf(std::string_view name) const;
  /** The frame every object of that class shows, depth first in child order. */
  std::vector<int> framesOf(std::string_view name) const;
  /** The frame the first object of that class shows; 0 when there is none or it is no clip. */
  int frameOf(std::string_view name) const;
  /** The first object with that name, depth first, or null. */
  const platform::Value* byName(std::string_view name) const;

  static platform::Rectangle bounds(const platform::Value& object);
  static std::string className(const platform::Value& object);
  /** The frame the object shows; 0 for an object that is no clip. */
  static int frame(const platform::Value& object);
  /** The object's children, in child order; none for an object that is no container. */
  static const platform::Value::List& children(const platform::Value& object);

 private:
  const platform::Value* find(const std::function<bool(const platform::Value&)>& wanted) const;

  platform::Value _root;
};

}  // namespace e2e_test
