/*
 * Translates between module paths, "app:/" URLs and files, using one folder shared by the whole
 * process as the base for relative locations. fileOf reads that folder at each call, so setFolder
 * has to come before the first lookup. resolvesInside works on the paths it is given and ignores
 * the stored folder.
 */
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
    // Leading slashes are removed after decoding, since joining folder() with a path such as "/x"
    // would discard the folder.
    std::string relative = PathResolver::percentDecode(location.substr(APP_SCHEME.size()));
    while (relative.starts_with('/')) relative.erase(0, 1);
    return folder() / relative;
  }
  if (location.starts_with(kFileScheme)) return std::filesystem::path(PathResolver::percentDecode(location.substr(kFileScheme.size())));
  std::filesystem::path path(location);
  return path.is_absolute() ? path : folder() / path;
}

bool AppLocation::resolvesInside(const std::filesystem::path& file, const std::filesystem::path& folder) {
  std::error_code error;
  const std::filesystem::path root = std::filesystem::weakly_canonical(folder, error);
  if (error) return false;
  const std::filesystem::path target = std::filesystem::weakly_canonical(file, error);
  if (error) return false;
  // Component by component: "assets-old/x" does not lie in "assets".
  auto t = target.begin();
  // An empty component, left by a trailing slash on the folder, ends the comparison.
  for (auto r = root.begin(); r != root.end() && !r->empty(); ++r, ++t) {
    if (t == target.end() || *r != *t) return false;
  }
  // Something must remain: "/a/b/c" lies inside "/a/b", but "/a/b" itself does not.
  return t != target.end() && !t->empty();
}

}  // namespace gr::vop::zerva
