// Shared libraries that PackageLoader must refuse, one per FAKE_* definition.

#include <memory>
#include <stdexcept>

// The entry point's own type: calling a function through a pointer of another type is undefined.
namespace platform {
class ClassSpace;
}
using Space = std::shared_ptr<platform::ClassSpace>;

#if defined(FAKE_NoEntry)

// A shared library like any other, without the package entry point.
extern "C" int tavrin_library_version() { return 1; }

#elif defined(FAKE_StaleAbi)

// A package built for an older platform: it refuses to register.
extern "C" int tavrin_library_register(const Space*, int abiVersion) { return abiVersion == 0 ? 0 : 1; }

#elif defined(FAKE_Throwing)

extern "C" int tavrin_library_register(const Space*, int) {
  throw std::runtime_error("the artwork document is missing");
}

#elif defined(FAKE_PrivatePlatform)

// Linked with an area library of its own: it would register in a private application space.
#include "platform/reflect/ClassSpace.h"

extern "C" int tavrin_library_register(const Space*, int) {
  platform::ClassSpace::application()->define("fake.Private");
  return 0;
}

#endif
