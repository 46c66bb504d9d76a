#include "book/utils/AppLocation.h"

#include <utility>

#include "book/utils/PathResolver.h"

namespace gr::vop::zerva {
namespace {

std::filesystem::path& storedFolder() {
  static std::filesystem::path folder;
  return folder;
}

constexpr std::string_view kFileScheme = "file://";

}  // namespace

void AppLocation::setFolder(std::filesystem::path folder) { storedFolder() = std::move(folder); }

const std::filesystem::path& AppLocation::folder() { return storedFolder(); }

std::string AppLocation::urlOf(std::string_view modulePath) {
  return std::string(APP_SCHEME) + PathResolver::percentEncode(modulePath);
}

std::filesystem::path AppLocation::fileOf(std::string_view location) {
  if (location.starts_with(APP_SCHEME)) {
    std::string relative = PathResolver::percentDecode(location.substr(APP_SCHEME.size()));
    while (relative.starts_with('/')) relative.erase(0, 1);
    return folder() / relative;
  }
  if (location.starts_with(kFileScheme)) return std::filesystem::path(PathResolver::percentDecode(location.substr(kFileScheme.size())));
  std::filesystem::path path(location);
  return path.is_absolute() ? path : folder() / path;
}

}  // namespace gr::vop::zerva
