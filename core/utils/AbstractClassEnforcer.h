#pragma once

#include <string_view>
#include <typeinfo>

#include "platform/base/Object.h"
#include "platform/reflect/ClassInfo.h"

namespace gr::vop {

/** Keeps abstract bases from being created directly. In C++ an abstract base has protected
 *  constructors, so only subclasses can be made; in the registry its class gets `refusingFactory`,
 *  so that creating it by name fails the same way. */
class AbstractClassEnforcer {
 public:
  AbstractClassEnforcer() = delete;

  /** Throws AbstractClassError when the instance's own C++ class is exactly Abstract. */
  template <class Abstract>
  static void checkInstanciation(const platform::Object& instance) {
    checkInstanciation(instance, typeid(Abstract));
  }
  static void checkInstanciation(const platform::Object& instance, const std::type_info& abstractClass);
  /** Throws AbstractClassError when the instance's own class in the registry (the one it was
   *  created as, else the one of its C++ type) has exactly that qualified name. */
  static void checkInstanciation(const platform::Object& instance, std::string_view abstractClassName);

  /** The factory of an abstract base's registry class: it throws AbstractClassError. */
  static platform::ClassInfo::Factory refusingFactory();
};

}  // namespace gr::vop
