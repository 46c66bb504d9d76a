#include "platform/loader/PackageLoader.h"

#include <dlfcn.h>

#include <map>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "platform/base/Diagnostics.h"
#include "platform/time/Loop.h"

namespace platform::loader {
namespace {

/** Why a package could not be loaded, in words for the log. */
class LoadFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/** One opened package and the spaces it has registered in. Never closed: its code backs the class
 *  definitions and every object made from them. */
struct Package {
  void* handle = nullptr;
  std::vector<std::weak_ptr<const ClassSpace>> spaces;

  bool registeredIn(const std::shared_ptr<ClassSpace>& space) const {
    for (const auto& registered : spaces) {
      if (registered.lock() == space) return true;
    }
    return false;
  }
};

/** Keyed by dlopen's handle, which is the same for every path that names the same file. */
std::map<void*, Package>& packages() {
  static std::map<void*, Package> opened;
  return opened;
}

std::string lastDlError() {
  const char* error = dlerror();
  return error ? error : "unknown error";
}

Package& openPackage(const std::filesystem::path& path) {
  dlerror();
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) throw LoadFailure(lastDlError());
  auto [it, fresh] = packages().try_emplace(handle);
  if (fresh) {
    it->second.handle = handle;
  } else {
    dlclose(handle);  // gives back this open's reference only; the package stays loaded
  }
  return it->second;
}

/** A package linked with an area library of its own would run on a second, private copy of the
 *  platform's state (another application space, another loop): refused. */
void checkSharesThePlatform(void* handle) {
  dlerror();
  void* seen = dlsym(handle, "_ZN8platform10ClassSpace11applicationEv");  // platform::ClassSpace::application()
  dlerror();
  if (seen && seen != reinterpret_cast<void*>(&ClassSpace::application))
    throw LoadFailure("it carries its own copy of the platform instead of using the shared platform library");
}

PackageLoader::EntryPoint entryPointOf(void* handle) {
  dlerror();
  void* symbol = dlsym(handle, PackageLoader::kEntryPoint);
  if (!symbol) throw LoadFailure("it is not a package: " + lastDlError());
  return reinterpret_cast<PackageLoader::EntryPoint>(symbol);
}

void registerIn(Package& package, const std::shared_ptr<ClassSpace>& space) {
  if (package.registeredIn(space)) return;
  PackageLoader::EntryPoint entry = entryPointOf(package.handle);
  checkSharesThePlatform(package.handle);
  int status = 0;
  try {
    status = entry(&space, PackageLoader::kAbiVersion);
  } catch (const std::exception& e) {
    throw LoadFailure(std::string("its registration failed: ") + e.what());
  } catch (...) {
    throw LoadFailure("its registration failed: unknown error");
  }
  if (status == PackageLoader::kWrongAbi)
    throw LoadFailure("it was built for another version of the platform (this one loads package ABI " +
                      std::to_string(PackageLoader::kAbiVersion) + ")");
  if (status != PackageLoader::kRegistered)
    throw LoadFailure("its registration failed with status " + std::to_string(status));
  std::erase_if(package.spaces, [](const auto& registered) { return registered.expired(); });
  package.spaces.push_back(space);
}

}  // namespace

void PackageLoader::load(std::filesystem::path path, std::shared_ptr<ClassSpace> space, std::function<void()> onLoaded,
                         std::function<void(const std::string& reason)> onFailed, WeakObject owner) {
  if (!space) space = ClassSpace::application();
  auto task = [path = std::move(path), space = std::move(space), onLoaded = std::move(onLoaded),
               onFailed = std::move(onFailed)] {
    std::string reason;
    std::filesystem::path where = path;
    try {
      // dlopen searches the library path for a bare name, and opens the program itself for "".
      if (path.empty()) throw LoadFailure("no path was given");
      std::error_code error;
      where = std::filesystem::absolute(path, error);
      if (error) throw LoadFailure(error.message());
      registerIn(openPackage(where), space);
    } catch (const LoadFailure& failure) {
      reason = failure.what();
    }
    if (reason.empty()) {
      if (onLoaded) onLoaded();
      return;
    }
    report("The package \"" + where.string() + "\" could not be loaded: " + reason);
    if (onFailed) onFailed(reason);
  };
  Loop::main().post(std::move(task), std::move(owner));
}

}  // namespace platform::loader
