/*
 * Checks the colours of a colouring exercise: a palette may not list a colour twice, and the
 * exercise may not ask for a colour that its palette lacks. Both rules read their lists through
 * coloursOf, compare the colours as numbers and hand their findings to the caller's report.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "platform/reflect/Json.h"
#include "tools/content-builder/FamilyRules.h"

namespace tavrin::content {
namespace {

using platform::Value;

/** The colours of a list in params, as numbers; what is no number the list check reports. */
std::vector<double> coloursOf(const Value& params, std::string_view key) {
  std::vector<double> colours;
  // Params that are no record, a missing key and a value that is no list all give an empty result,
  // so the rules stay quiet about them here.
  const Value* list = params.isRecord() ? params.find(key) : nullptr;
  if (!list || !list->isList()) return colours;
  for (const Value& entry : list->asList()) {
    if (entry.isInt() || entry.isUint() || entry.isNumber()) colours.push_back(entry.toNumber());
  }
  return colours;
}

// Pads to six digits, so 255 becomes 0x0000FF.
std::string hex(double colour) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%06X", static_cast<unsigned>(colour));
  return text;
}

}  // namespace

void checkPaletteColours(const DeclarationView& view, const Report& report) {
  std::vector<double> colours = coloursOf(view.params, "colorsOrder");
  for (std::size_t i = 0; i < colours.size(); ++i) {
    // The search finds the first equal entry, which is the entry itself unless the colour came
    // earlier. With A, B, A the third entry finds the first and is reported as its repeat.
    auto first = std::find(colours.begin(), colours.end(), colours[i]);
    if (first != colours.begin() + static_cast<std::ptrdiff_t>(i)) {
      report(view.line, "colorsOrder entry " + std::to_string(i + 1) + " of " + inQuotes(view.kind.id) + ", " +
                            hex(colours[i]) + ", is entry " + std::to_string(first - colours.begin() + 1) +
                            " too; a palette offers each colour once");
    }
  }
}

void checkTargetsOffered(const DeclarationView& view, const Report& report) {
  auto palettes = view.children("ColorPalette");
  if (palettes.empty()) return;
  // The exercise's own params arrive as a Value, but the child's are still JSON text and have to
  // be parsed here.
  const std::string* text = palettes.front()->tv.find("params");
  Value paletteParams;
  try {
    if (text && !text->empty()) paletteParams = platform::parseJson(*text);
  } catch (const platform::JsonError&) {
    return;  // reported with the palette
  }
  std::vector<double> offered = coloursOf(paletteParams, "colorsOrder");
  std::vector<double> targets = coloursOf(view.params, "colorIDs");
  for (std::size_t i = 0; i < targets.size(); ++i) {
    if (std::find(offered.begin(), offered.end(), targets[i]) == offered.end()) {
      report(view.line, "colorIDs entry " + std::to_string(i + 1) + " of " + inQuotes(view.kind.id) + ", " +
                            hex(targets[i]) + ", is no colour of its palette " + inQuotes(palettes.front()->id) +
                            "; that region could never be coloured");
    }
  }
}

}  // namespace tavrin::content
