/*
 * Joins a diagnostic's fields into the one-line text for reports.
 */
#include "platform/doc/Diagnostic.h"

namespace platform::doc {

std::string Diagnostic::toString() const { return file + ":" + std::to_string(line) + ": " + message; }

}  // namespace platform::doc
