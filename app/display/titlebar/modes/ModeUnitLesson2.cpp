#include "app/display/titlebar/modes/ModeUnitLesson2.h"

#include <string>

#include "book/utils/AppPropsManager.h"

namespace tavrin {

ModeUnitLesson2::ModeUnitLesson2(const std::shared_ptr<platform::DisplayObject>& owner) : Mode(owner) {}

void ModeUnitLesson2::apply() {
  const std::string main = " ";
  const std::string secondary =
      unitName(gr::vop::zerva::AppPropsManager::getProp(UNITS_NAMES), firstDigits(segment(ownerPath(), 2)));
  show(3, &main, &secondary);
}

std::string ModeUnitLesson2::unitName(const platform::Value& names, const std::string& digits) {
  if (digits.empty() || !names.isList()) return {};
  // Digits only, so the one failure left is a number too long to be an entry.
  if (digits.size() > 9) return {};
  const std::size_t n = std::stoul(digits);
  if (n < 1 || n > names.size()) return {};
  const platform::Value& entry = names.at(n - 1);
  return entry.isText() ? entry.asText() : std::string();
}

}  // namespace tavrin
