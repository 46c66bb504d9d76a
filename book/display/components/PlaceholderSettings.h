#pragma once

#include <optional>
#include <string>

namespace gr::vop::zerva {

/** What a placeholder turns into: the component's class (a Library constant), whether the
 *  component adopts the placeholder's children, whether it takes the placeholder's own place in
 *  its parent's child order, and an optional locale it is meant for. */
class PlaceholderSettings {
 public:
  explicit PlaceholderSettings(std::string componentType = {}, bool isController = false, bool addToSelfIndex = false,
                               std::optional<std::string> locale = std::nullopt);

  std::string componentType;
  bool isController;
  bool addToSelfIndex;
  std::optional<std::string> locale;
};

}  // namespace gr::vop::zerva
