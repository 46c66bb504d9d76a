/*
 * Rejects direct instances of abstract bases, comparing either C++ types or registry names;
 * subclasses pass, because only an exact match throws.
 */
#include "core/utils/AbstractClassEnforcer.h"

#include "core/utils/AbstractClassError.h"
#include "platform/reflect/ClassSpace.h"

namespace gr::vop {

void AbstractClassEnforcer::checkInstanciation(const platform::Object& instance, const std::type_info& abstractClass) {
  if (typeid(instance) == abstractClass) throw AbstractClassError();
}

void AbstractClassEnforcer::checkInstanciation(const platform::Object& instance, std::string_view abstractClassName) {
  // An instance the registry has no class for passes the check.
  const platform::ClassInfo* own = platform::ClassSpace::application()->infoOf(instance);
  if (own && own->name() == abstractClassName) throw AbstractClassError();
}

platform::ClassInfo::Factory AbstractClassEnforcer::refusingFactory() {
  // The throw happens when the factory is called, so registering the class succeeds.
  return []() -> platform::ObjectPtr { throw AbstractClassError(); };
}

}  // namespace gr::vop
