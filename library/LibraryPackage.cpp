// The package's entry point: what PackageLoader calls once the package is opened.

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "library/Artwork.h"
#include "library/ComponentClasses.h"
#include "platform/doc/Document.h"
#include "platform/loader/ModuleDocument.h"
#include "platform/loader/PackageLoader.h"

namespace {

using platform::loader::ModuleDocument;
using platform::loader::PackageLoader;

/** The artwork documents built so far, one per space registered in. Kept for the process: the
 *  classes' links to their artwork are weak. */
std::vector<std::shared_ptr<ModuleDocument>>& artworkDocuments() {
  static std::vector<std::shared_ptr<ModuleDocument>> documents;
  return documents;
}

}  // namespace

extern "C" int tavrin_library_register(const std::shared_ptr<platform::ClassSpace>* space, int abiVersion) {
  static_assert(std::is_same_v<decltype(&tavrin_library_register), PackageLoader::EntryPoint>);
  if (abiVersion != PackageLoader::kAbiVersion) return PackageLoader::kWrongAbi;
  if (!space || !*space) throw std::invalid_argument("The package needs a class space to register in");
  // The classes first: a symbol becomes a class's artwork only when the class is defined.
  tavrin::library::defineComponentClasses(**space);
  artworkDocuments().push_back(
      ModuleDocument::build(platform::doc::parseDocument(tavrin::library::artworkDocument(), "library.svg"), *space));
  return PackageLoader::kRegistered;
}
