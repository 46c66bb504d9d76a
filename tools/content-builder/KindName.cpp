/*
 * Takes kind names and folder paths apart with plain string scans and gives nothing as soon as a
 * part does not fit. The module id made from a folder and the one read from a kind's name share
 * the Un<u>Ac<a> form, so they can be compared as text.
 */
#include "tools/content-builder/KindName.h"

#include <cctype>
#include <charconv>
#include <system_error>

namespace tavrin::content {
namespace {

bool allDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

/** The number after prefix and before suffix in name, or nothing. */
std::optional<std::string> numberBetween(std::string_view name, std::string_view prefix, std::string_view suffix) {
  // The size test uses <= so that at least one character is left for the number; it also keeps the
  // subtraction below from wrapping.
  if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix))
    return std::nullopt;
  std::string_view digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  if (!allDigits(digits)) return std::nullopt;
  return std::string(digits);
}

}  // namespace

std::optional<KindName> KindName::parse(std::string_view name) {
  constexpr std::string_view kPrefix = "PH";
  constexpr std::string_view kSeparator = "__";
  if (!name.starts_with(kPrefix)) return std::nullopt;
  std::size_t separator = name.find(kSeparator);
  if (separator == std::string_view::npos) return std::nullopt;
  std::string_view head = name.substr(kPrefix.size(), separator - kPrefix.size());
  std::string_view moduleId = name.substr(separator + kSeparator.size());
  // With the split at the first "__", this turns away a third underscore or a second separator.
  if (moduleId.find('_') != std::string_view::npos) return std::nullopt;

  // Digits are peeled off the end: "PHTapTap12__Un4Ac2" has the head "TapTap12", which gives the
  // family "TapTap" and the number "12". The number stays text, so "01" and "1" remain different.
  std::size_t familyEnd = head.size();
  while (familyEnd > 0 && std::isdigit(static_cast<unsigned char>(head[familyEnd - 1]))) --familyEnd;
  if (familyEnd == 0 || head.size() - familyEnd > 2) return std::nullopt;
  for (std::size_t i = 0; i < familyEnd; ++i) {
    if (!std::isalpha(static_cast<unsigned char>(head[i]))) return std::nullopt;
  }
  return KindName{std::string(head.substr(0, familyEnd)), std::string(head.substr(familyEnd)), std::string(moduleId)};
}

std::optional<std::string> KindName::moduleIdOf(const std::filesystem::path& folderBelowContent) {
  std::string id;
  for (const auto& part : folderBelowContent) {
    std::string folder = part.string();
    if (folder.empty() || folder == ".") continue;
    if (auto unit = numberBetween(folder, "{Unit ", "}")) {
      id += "Un" + *unit;
    } else if (auto activity = numberBetween(folder, "Activity ", "")) {
      id += "Ac" + *activity;
    } else {
      return std::nullopt;
    }
  }
  return id;
}

std::optional<int> KindName::unitOf(std::string_view moduleId) {
  if (moduleId.empty()) return 0;
  if (!moduleId.starts_with("Un")) return std::nullopt;
  int unit = 0;
  const char* begin = moduleId.data() + 2;
  // Reading stops at the first character that is no digit, so "Un4Ac2" gives 4 and the activity
  // part is ignored.
  auto [end, error] = std::from_chars(begin, moduleId.data() + moduleId.size(), unit);
  if (error != std::errc() || end == begin) return std::nullopt;
  return unit;
}

}  // namespace tavrin::content
