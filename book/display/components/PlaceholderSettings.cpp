/*
 * Stores the settings as given, taking the strings by value and moving them in, so that
 * temporaries are not copied.
 */
#include "book/display/components/PlaceholderSettings.h"

#include <utility>

namespace gr::vop::zerva {

PlaceholderSettings::PlaceholderSettings(std::string componentType, bool isController, bool addToSelfIndex,
                                         std::optional<std::string> locale)
    : componentType(std::move(componentType)),
      isController(isController),
      addToSelfIndex(addToSelfIndex),
      locale(std::move(locale)) {}

}  // namespace gr::vop::zerva
