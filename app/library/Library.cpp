/*
 * Turns a class name into a library component, reusing the remembered instance for unique requests
 * and making a new one otherwise.
 */
#include "app/library/Library.h"

#include "book/library/LibraryError.h"
#include "platform/loader/ModuleDocument.h"
#include "platform/reflect/ClassSpace.h"

namespace tavrin {

std::shared_ptr<gr::vop::zerva::ILibraryComponent> Library::objectRequest(std::string_view className, bool isUnique) {
  // A plain request skips the map both here and below, so it neither returns nor replaces a
  // remembered instance.
  if (isUnique) {
    auto it = _uniqueObjects.find(className);
    if (it != _uniqueObjects.end()) return it->second;
  }
  platform::DisplayObjectPtr object =
      platform::loader::createDisplayObject(*platform::ClassSpace::application(), className);
  auto component = std::dynamic_pointer_cast<gr::vop::zerva::ILibraryComponent>(object);
  if (!component) {
    throw gr::vop::zerva::LibraryError("The class \"" + std::string(className) + "\" is not a library component");
  }
  if (isUnique) _uniqueObjects.emplace(std::string(className), component);
  return component;
}

}  // namespace tavrin
