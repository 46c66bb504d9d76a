#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "book/interfaces/ILibrary.h"
#include "book/interfaces/ILibraryComponent.h"

namespace gr::vop::zerva {

class SWFLoader;

/** Loads the component library once per run and creates its components by class name. */
class LibraryManager {
 public:
  LibraryManager() = delete;

  /** Loads the package at path into the application's own class space, once: with a library
   *  loaded already this does nothing. resultCallBack runs once the library can create
   *  components. A package that cannot be loaded raises LibraryError "Library not loaded" out of
   *  the load's completion (to the uncaught-error handler), and resultCallBack is not called. */
  static void loadLibrary(const std::string& path, std::function<void()> resultCallBack);

  /** A component of the class, from the library's objectRequest. Throws LibraryError before the
   *  library has loaded, and whatever the registry throws for a class it cannot make (nothing is
   *  created or remembered then). */
  static std::shared_ptr<ILibraryComponent> getObject(std::string_view className, bool isUnique = false);

  /** The loaded library, or null. */
  static const std::shared_ptr<ILibrary>& library();
  /** Whether a load is under way. */
  static bool isLoading();

  /** For tests: no library, no load under way, as at start. */
  static void resetForTests();

 private:
  struct State;
  static State& state();
  static void libraryLoaded(bool success);
};

}  // namespace gr::vop::zerva
