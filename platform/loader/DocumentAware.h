#pragma once

#include <filesystem>

#include "platform/doc/Attributes.h"

namespace platform::loader {

/** Implemented by classes that read their settings from the document they were placed by (a
 *  placeholder's component and params, a props clip's props). Told once, right after creation and
 *  before the object gets its frames. */
class DocumentAware {
 public:
  virtual ~DocumentAware() = default;
  /** The tv: attributes of the object's symbol, and of the element that placed it (empty when the
   *  object was created by name). */
  virtual void documentAttributes(const doc::Attributes& symbol, const doc::Attributes& element) = 0;
  /** The file of the document, told to a document's root object once it has its frames. */
  virtual void documentFile(const std::filesystem::path&) {}
};

}  // namespace platform::loader
