#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/base/Object.h"
#include "platform/reflect/ClassSpace.h"

namespace platform::loader {

/** Loads component library packages (library.so): shared libraries, linked against the shared
 *  platform library, that define their classes and link their artwork in a class space. A package
 *  is opened once and stays loaded for the rest of the process, since objects of its classes (and
 *  the class definitions themselves) may be alive anywhere. */
class PackageLoader {
 public:
  /** The name of the function every package exports, of type EntryPoint. */
  static constexpr const char* kEntryPoint = "tavrin_library_register";
  /** Raised whenever what a package shares with the program changes shape (the entry point, the
   *  class space, the platform's classes), so that a stale package is refused, not run. */
  static constexpr int kAbiVersion = 1;
  /** What an entry point returns; any other value is a failed registration. */
  enum Status : int { kRegistered = 0, kWrongAbi = 1 };
  /** Defines the package's classes in *space and links their artwork there; returns kWrongAbi,
   *  touching nothing, when abiVersion is not the one it was built for. May throw. */
  using EntryPoint = int (*)(const std::shared_ptr<ClassSpace>* space, int abiVersion);

  PackageLoader() = delete;

  /** On a later turn of the main loop, opens the package at path (relative to the working
   *  directory) and registers it in space (null: the application's), then calls onLoaded. A package
   *  already registered in that space is not registered again; onLoaded is still called. Anything
   *  wrong (no such file, not a shared library, no entry point, another ABI, a registration that
   *  throws) is reported and given to onFailed. Nothing happens when owner is gone by then. */
  static void load(std::filesystem::path path, std::shared_ptr<ClassSpace> space, std::function<void()> onLoaded,
                   std::function<void(const std::string& reason)> onFailed, WeakObject owner = {});
};

}  // namespace platform::loader
