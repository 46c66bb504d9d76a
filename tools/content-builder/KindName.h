#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tavrin::content {

/** A declaration kind's name, PH<family><number>__<module id>, taken apart. */
struct KindName {
  std::string family;
  /** None, one or two digits. */
  std::string number;
  /** Un<u>Ac<a>; empty for the home module. */
  std::string moduleId;

  /** Null when the name does not have that form (the family is not looked up). */
  static std::optional<KindName> parse(std::string_view name);

  /** The module id of a module file's folder below the content folder: "" for the content folder
   *  itself, "{Unit u}" gives Un<u>, "Activity a" gives Ac<a>; null for any other folder name. */
  static std::optional<std::string> moduleIdOf(const std::filesystem::path& folderBelowContent);

  /** The unit of a module id: 0 for the home module (""), u for Un<u>..., nothing otherwise. */
  static std::optional<int> unitOf(std::string_view moduleId);
};

}  // namespace tavrin::content
