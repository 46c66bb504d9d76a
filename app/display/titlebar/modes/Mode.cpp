/*
 * Turns the owner's module path into text and writes it on the owner's fields. ownerPath reads the
 * path, the string helpers cut it up, and show puts the results on a frame. When there is no
 * owner, the path is empty and show does nothing.
 */
#include "app/display/titlebar/modes/Mode.h"

#include <cctype>

#include "book/display/titlebar/Titlebar.h"
#include "core/utils/SplitText.h"
#include "platform/display/TimelineClip.h"
#include "platform/text/TextField.h"

namespace tavrin {

Mode::Mode(const std::shared_ptr<platform::DisplayObject>& owner) : _owner(owner) {}

std::string Mode::segment(const std::string& path, std::size_t index) {
  auto segments = gr::vop::splitText(path, '/');
  return index < segments.size() ? segments[index] : std::string();
}

std::string Mode::withoutEnds(const std::string& text) {
  // "(ab)" gives "ab". The size check keeps size() - 2 from wrapping around on texts of 0 or 1
  // bytes.
  return text.size() < 2 ? std::string() : text.substr(1, text.size() - 2);
}

std::string Mode::replaceFirst(std::string text, const std::string& what, const std::string& with) {
  // An empty search text would be found at 0, putting the replacement in front.
  if (what.empty()) return text;
  auto at = text.find(what);
  if (at != std::string::npos) text.replace(at, what.size(), with);
  return text;
}

// Stops at the end of the first run: "a12b3" gives "12".
std::string Mode::firstDigits(const std::string& text) {
  std::string digits;
  for (char c : text) {
    // isdigit is undefined for negative values, which the bytes of non-ASCII letters can be where
    // char is signed.
    if (std::isdigit(static_cast<unsigned char>(c)))
      digits.push_back(c);
    else if (!digits.empty())
      break;
  }
  return digits;
}

std::string Mode::ownerPath() const {
  auto target = owner();
  if (!target) return {};
  platform::Value path = gr::vop::zerva::Titlebar::modulePathOf(*target);
  return path.isText() ? path.asText() : std::string();
}

void Mode::show(int frame, const std::string* main, const std::string* secondary) const {
  auto clip = std::dynamic_pointer_cast<platform::TimelineClip>(owner());
  if (!clip) return;
  // The frame is changed before the fields are looked up, because each frame can hold its own.
  clip->gotoAndStop(frame);
  std::shared_ptr<platform::TextField> first, last;
  for (const auto& child : clip->children()) {
    if (auto field = std::dynamic_pointer_cast<platform::TextField>(child)) {
      if (!first) first = field;
      last = field;
    }
  }
  if (main && first) first->setText(*main);
  // With a single field, first and last are the same, and the secondary text is left out rather
  // than overwrite the main one.
  if (secondary && last && last != first) last->setText(*secondary);
}

}  // namespace tavrin
