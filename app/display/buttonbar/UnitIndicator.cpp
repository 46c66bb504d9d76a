#include "app/display/buttonbar/UnitIndicator.h"

#include <vector>

#include "core/utils/SplitText.h"

namespace tavrin {

namespace {

/** The digits of segment i, or empty when the path has no such segment. */
std::string digitsOfSegment(const std::vector<std::string>& segments, std::size_t i) {
  return i < segments.size() ? UnitIndicator::firstDigits(segments[i]) : std::string();
}

}  // namespace

// Hidden until a module's path says which unit it is in: the drawn texts are only a sample.
UnitIndicator::UnitIndicator() { setVisible(false); }

std::string UnitIndicator::firstDigits(std::string_view text) {
  auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  std::size_t begin = 0;
  while (begin < text.size() && !isDigit(text[begin])) ++begin;
  std::size_t end = begin;
  while (end < text.size() && isDigit(text[end])) ++end;
  return std::string(text.substr(begin, end - begin));
}

void UnitIndicator::update(const std::string& path) {
  if (path.find("Unit") == std::string::npos) {
    setVisible(false);
    return;
  }
  const std::vector<std::string> segments = gr::vop::splitText(path, '/');
  const bool withActivity = path.find("Activity") != std::string::npos;
  gotoAndStop(withActivity ? 2 : 1);
  mainTextfield = getFirstChildOfType<platform::TextField>();
  secondaryTextfield = withActivity ? getLastChildOfType<platform::TextField>() : nullptr;
  if (secondaryTextfield == mainTextfield) secondaryTextfield = nullptr;
  if (mainTextfield) {
    const std::string unit = digitsOfSegment(segments, 1);
    mainTextfield->setText(unit.empty() ? std::string() : UNIT_PREFIX + unit);
  }
  if (secondaryTextfield) secondaryTextfield->setText(digitsOfSegment(segments, 2));
  setVisible(true);
}

}  // namespace tavrin
