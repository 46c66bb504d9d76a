#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {
class Runtime;
}

namespace platform::host {

/** Puts the module document at `path` (a root.svg) on the runtime's stage, through the document
 *  loader, named "root" unless the document names it. Returns what went wrong, or nothing when the
 *  document is shown. */
std::optional<std::string> loadStartDocument(Runtime& runtime, const std::filesystem::path& path);

}  // namespace platform::host
