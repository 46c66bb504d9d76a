/*
 * Keeps one library for the whole program in a function-local static. A load stores its callback
 * and loader there until the completion handler takes both out, publishes the library and runs the
 * callback; getObject works only after that.
 */
#include "book/library/LibraryManager.h"

#include <utility>

#include "book/library/LibraryError.h"
#include "book/utils/SWFLoader.h"

namespace gr::vop::zerva {

struct LibraryManager::State {
  std::shared_ptr<ILibrary> library;
  std::function<void()> resultCallBack;
  std::shared_ptr<SWFLoader> loader;
};

LibraryManager::State& LibraryManager::state() {
  static State current;
  return current;
}

void LibraryManager::loadLibrary(const std::string& path, std::function<void()> resultCallBack) {
  State& s = state();
  if (s.library) return;
  s.resultCallBack = std::move(resultCallBack);
  s.loader = std::make_shared<SWFLoader>();
  s.loader->loadSWF(path, &LibraryManager::libraryLoaded, true);
}

void LibraryManager::libraryLoaded(bool success) {
  State& s = state();
  // Whatever happens next, the loader goes: the classes stay in the application's space, and the
  // root object stays in use as the registry.
  std::shared_ptr<SWFLoader> loader = std::move(s.loader);
  // Both are moved out before anything can throw or call back, so the state shows no load under
  // way while the callback runs.
  std::function<void()> callback = std::move(s.resultCallBack);
  s.loader.reset();
  s.resultCallBack = nullptr;
  // The destructor unloads on every way out, also when the throw below or an exception from the
  // callback leaves the function.
  struct Unload {
    std::shared_ptr<SWFLoader>& loader;
    ~Unload() {
      if (loader) loader->unload();
    }
  } unload{loader};

  auto library = success && loader ? std::dynamic_pointer_cast<ILibrary>(loader->content()) : nullptr;
  if (!library) throw LibraryError();
  // Stored before the callback, which may call getObject at once.
  s.library = std::move(library);
  if (callback) callback();
}

std::shared_ptr<ILibraryComponent> LibraryManager::getObject(std::string_view className, bool isUnique) {
  const auto& library = state().library;
  if (!library) throw LibraryError();
  return library->objectRequest(className, isUnique);
}

const std::shared_ptr<ILibrary>& LibraryManager::library() { return state().library; }

bool LibraryManager::isLoading() { return state().loader != nullptr; }

void LibraryManager::resetForTests() {
  State& s = state();
  if (s.loader) s.loader->unload();
  s = State{};
}

}  // namespace gr::vop::zerva
