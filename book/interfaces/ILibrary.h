#pragma once

#include <memory>
#include <string_view>

#include "book/interfaces/ILibraryComponent.h"

namespace gr::vop::zerva {

/** The root object of the component library: it creates components by class name. */
class ILibrary {
 public:
  virtual ~ILibrary() = default;

  /** A new component of the class named by its fully qualified name; with isUnique, the one
   *  instance made for that name under isUnique. Throws when the class cannot be made as one. */
  virtual std::shared_ptr<ILibraryComponent> objectRequest(std::string_view className, bool isUnique) = 0;
};

}  // namespace gr::vop::zerva
