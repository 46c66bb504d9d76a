/*
 * Picks a titlebar mode by searching the path text for two words, case-sensitively and anywhere in
 * the text.
 */
#include "app/utils/TitlebarModeResolverDervik.h"

#include <string>

#include "app/display/titlebar/modes/ModeClear.h"
#include "app/display/titlebar/modes/ModeModule.h"
#include "app/display/titlebar/modes/ModeUnitLesson2.h"

namespace tavrin {

namespace {

/** The text of the data; "" for data that is no text. */
std::string pathOf(const platform::Value& data) { return data.isText() ? data.asText() : std::string(); }

bool contains(const std::string& path, const char* word) { return path.find(word) != std::string::npos; }

}  // namespace

std::shared_ptr<gr::vop::zerva::IModeBehaviour> TitlebarModeResolverDervik::resolveModeFromData(const platform::Value& data) {
  const std::string path = pathOf(data);
  // "Module" is tested first, so "{Unit 2}/Activity 1" gives a ModeClear although it contains
  // "Unit". Data that is no text becomes "" and ends here too.
  if (!contains(path, "Module")) return std::make_shared<ModeClear>();
  if (!contains(path, "Unit")) return std::make_shared<ModeModule>();
  return std::make_shared<ModeUnitLesson2>();
}

}  // namespace tavrin
