#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace gr::vop::zerva {

/** Where the application lies: the folder that holds the content folder, and the files that module
 *  URLs name. The application sets it at start-up; until then it is the working directory. */
class AppLocation {
 public:
  AppLocation() = delete;

  static void setFolder(std::filesystem::path folder);
  /** Empty for the working directory. */
  static const std::filesystem::path& folder();

  /** The scheme of the application's own locations: "app:/" followed by a percent-escaped path
   *  below folder(). */
  static constexpr std::string_view APP_SCHEME = "app:/";

  /** The URL of a module path of the application: "app:/" and the path, percent-escaped. */
  static std::string urlOf(std::string_view modulePath);
  /** The file a location names: an "app:/" URL or a relative path below folder(), a "file://" URL
   *  or an absolute path as it is. The escapes of the URLs are decoded; a plain path is taken as
   *  it is written. */
  static std::filesystem::path fileOf(std::string_view location);

  /** Whether the file lies below the folder once every symbolic link on the way to either is
   *  followed (a file that does not exist yet counts by the part of its path that does). False
   *  when a path cannot be resolved. */
  static bool resolvesInside(const std::filesystem::path& file, const std::filesystem::path& folder);
};

}  // namespace gr::vop::zerva
