#pragma once

#include <string>

namespace platform::doc {

/** One problem found in a document: where it is and what is wrong. Line 0 stands for the whole file. */
struct Diagnostic {
  std::string file;
  int line = 0;
  std::string message;

  /** "file:line: message". */
  std::string toString() const;

  friend bool operator==(const Diagnostic&, const Diagnostic&) = default;
};

}  // namespace platform::doc
