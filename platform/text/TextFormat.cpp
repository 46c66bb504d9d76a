/*
 * Combines formats attribute by attribute: both operations copy this format and pass the copy
 * through one shared walk with their own rule.
 */
#include "platform/text/TextFormat.h"

namespace platform {
namespace {

// Every attribute, so that merging and comparing cannot forget one.
template <class Fn>
void forEachAttribute(TextFormat& a, const TextFormat& b, Fn fn) {
  fn(a.font, b.font);
  fn(a.size, b.size);
  fn(a.color, b.color);
  fn(a.bold, b.bold);
  fn(a.italic, b.italic);
  fn(a.align, b.align);
  fn(a.indent, b.indent);
  fn(a.leftMargin, b.leftMargin);
  fn(a.rightMargin, b.rightMargin);
  fn(a.leading, b.leading);
}

}  // namespace

TextFormat TextFormat::defaults() {
  return {"Andika", 12.0, 0x000000u, false, false, TextAlign::Left, 0.0, 0.0, 0.0, 0.0};
}

TextFormat TextFormat::merged(const TextFormat& over) const {
  TextFormat out = *this;
  forEachAttribute(out, over, [](auto& mine, const auto& theirs) {
    // An attribute unset in `over` keeps the value already here, even where that is unset too.
    if (theirs) mine = theirs;
  });
  return out;
}

TextFormat TextFormat::common(const TextFormat& other) const {
  TextFormat out = *this;
  forEachAttribute(out, other, [](auto& mine, const auto& theirs) {
    // Set against unset counts as different, so an attribute survives only when both formats set
    // it to the same value.
    if (mine != theirs) mine.reset();
  });
  return out;
}

}  // namespace platform
