/*
 * Holds the table of declaration families and answers questions about a row: which parents,
 * numbers and params the family takes. A caller gets a row from findFamily, or the whole table
 * from declarationFamilies, and then asks the row's own methods. The table is constant and lives
 * as long as the program, so the pointers and spans given out stay valid.
 */
#include "tools/content-builder/DeclarationFamily.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <string>

namespace tavrin::content {
namespace {

// The array size must grow with the table, as one row too many does not compile. Fields that a row
// leaves out keep the defaults of the struct, and those it names must follow the order in which
// the struct declares them. Parents and list children are given by name and matched as text, so
// renaming a family means changing the rows that mention it too.
const std::array<DeclarationFamily, 19> kFamilies{{
    {.name = "GenericMenu", .component = "tavrin.containers.menus.GenericMenu", .controller = true,
     .standsIn = {kPage}, .param = {"buttonPaths", ParamType::Text}},
    {.name = "TraceController", .component = "tavrin.containers.activities.interactivetrace.TraceObjectsController",
     .controller = true, .numbers = "1", .firstUnit = 1, .lastUnit = 3, .standsIn = {kPage}},
    {.name = "Traceable", .component = "tavrin.containers.activities.interactivetrace.TraceObject", .controller = true,
     .numbers = "1", .firstUnit = 1, .lastUnit = 3, .standsIn = {"TraceController"}},
    {.name = "Segment", .component = "tavrin.containers.activities.interactivetrace.TraceObjectSegment",
     .controller = true, .ownDepth = true, .numbers = "1-4, 12-15", .firstUnit = 1, .lastUnit = 3,
     .standsIn = {"Traceable"}, .param = {"settings", ParamType::Record}},
    {.name = "Path", .component = "tavrin.containers.activities.interactivetrace.TracePathContainer",
     .controller = true, .numbers = "1-4, 12-15", .firstUnit = 1, .lastUnit = 3, .standsIn = {"Segment"}},
    {.name = "Indicator", .component = "tavrin.containers.activities.interactivetrace.BoundIndicator",
     .firstUnit = 1, .lastUnit = 3, .standsIn = {"Segment"}},
    {.name = "ColorExerciseWithID", .component = "tavrin.containers.exercises.color.ColorExerciseWithID",
     .controller = true, .exercise = true, .numbers = "2", .firstUnit = 4, .lastUnit = 4, .standsIn = {kPage},
     .lists = {{"colorIDs", "ColorableObject", EntryKind::Colour}}},
    {.name = "ColorPalette", .component = "tavrin.containers.exercises.color.ColorPalette", .controller = true,
     .numbers = "2", .firstUnit = 4, .lastUnit = 4, .standsIn = {"ColorExerciseWithID"},
     .lists = {{"colorsOrder", "ColorButtonWithContent", EntryKind::Colour}}},
    {.name = "ColorButtonWithContent", .component = "tavrin.containers.exercises.color.ColorButtonWithContent",
     .controller = true, .numbers = "1-8", .firstUnit = 4, .lastUnit = 4, .standsIn = {"ColorPalette"}},
    {.name = "ColorableObject", .component = "tavrin.containers.exercises.color.ColorableObjectWithID",
     .controller = true, .numbers = "none, 2-15, 17", .firstUnit = 4, .lastUnit = 4,
     .standsIn = {"ColorExerciseWithID"}, .param = {"colorIsSolid", ParamType::Flag}},
    {.name = "SolutionButton", .component = "tavrin.display.components.buttons.SolutionButton",
     .numbers = "none, 2", .firstUnit = 4, .lastUnit = 9,
     .standsIn = {"ColorExerciseWithID", "TapTap", "MChoiceExercise"}},
    {.name = "TapTap", .component = "tavrin.containers.exercises.tap.TapTap", .controller = true, .exercise = true,
     .firstUnit = 5, .lastUnit = 9, .standsIn = {kPage},
     .lists = {{"answersSettings", "TapAnswer", EntryKind::Answer}, {"slotsSettings", "TapSlot", EntryKind::Slot}}},
    {.name = "TapAnswer", .component = "tavrin.containers.exercises.tap.TapAnswer", .controller = true,
     .numbers = "0-5", .firstUnit = 5, .lastUnit = 9, .standsIn = {"TapTap"}},
    {.name = "TapSlot", .component = "tavrin.containers.exercises.tap.TapSlot", .controller = true,
     .numbers = "01-05", .firstUnit = 5, .lastUnit = 9, .standsIn = {"TapTap"}},
    {.name = "MChoiceExercise", .component = "tavrin.containers.exercises.multiplechoice.MChoiceExercise",
     .controller = true, .exercise = true, .numbers = "2", .firstUnit = 5, .lastUnit = 5, .standsIn = {kPage},
     .lists = {{"settings", "MChoiceSentence", EntryKind::Sentence}}},
    {.name = "MChoiceSentence", .component = "tavrin.containers.exercises.multiplechoice.MChoiceSentence",
     .controller = true, .numbers = "1", .firstUnit = 5, .lastUnit = 5, .standsIn = {"MChoiceExercise"}},
    {.name = "MChoice", .component = "tavrin.containers.exercises.multiplechoice.MChoice", .controller = true,
     .numbers = "4", .firstUnit = 5, .lastUnit = 5, .standsIn = {"MChoiceSentence"}},
    // The lesson menu of a unit's own module, a button per activity.
    {.name = "LessonMenu", .component = "tavrin.containers.menus.lesson.LessonMenu", .controller = true,
     .firstUnit = 1, .lastUnit = 9, .unitModule = true, .standsIn = {kPage},
     .param = {"mouseEnabled", ParamType::Flag}},
    {.name = "LessonNaviButton", .component = "tavrin.containers.menus.lesson.LessonNaviButton", .ownDepth = true,
     .firstUnit = 1, .lastUnit = 9, .unitModule = true, .standsIn = {"LessonMenu"}},
}};

// Strips spaces only, no tabs. takesNumber needs it because cutting "1-4, 12-15" at the comma
// leaves " 12-15".
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// Succeeds only if the whole text is a number that fits an int. On failure value may still have
// changed, as "4a" stores 4 before it is refused, so it counts only after a true result.
bool parsed(std::string_view digits, int& value) {
  if (digits.empty()) return false;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return error == std::errc() && end == digits.data() + digits.size();
}

/** Whether the number, as written, is one of the item "none", "n" or "a-b". */
bool itemHolds(std::string_view item, std::string_view number) {
  // This is the one item that accepts a missing number; further down an empty text fails to parse.
  if (item == "none") return number.empty();
  std::size_t dash = item.find('-');
  // Without a dash the position is npos, so first is the whole item and last repeats it: "2" is
  // treated as the range 2 to 2.
  std::string_view first = item.substr(0, dash);
  std::string_view last = dash == std::string_view::npos ? first : item.substr(dash + 1);
  int value = 0, low = 0, high = 0;
  if (!parsed(number, value) || !parsed(first, low) || !parsed(last, high)) return false;
  // "01-05" takes two digits; "1-4" takes the number without a leading zero.
  bool fixedWidth = first.size() > 1 && first.front() == '0';
  // For "01-05", "03" passes and "3" is too short. For "0-5" the first bound is a single
  // character, so no fixed width applies: "0" and "5" pass, while "05" differs from its plain form
  // "5".
  bool written = fixedWidth ? number.size() == first.size() : number == std::to_string(value);
  return written && value >= low && value <= high;
}

}  // namespace

// An empty parent is refused even if standsIn holds an empty name.
bool DeclarationFamily::standsDirectlyIn(std::string_view parent) const {
  return std::find(standsIn.begin(), standsIn.end(), parent) != standsIn.end() && !parent.empty();
}

// Tries the comma-separated items from left to right. For "13" in "1-4, 12-15" the first item
// refuses, the rest becomes " 12-15", and that item accepts. If numbers is empty the loop never
// runs and even a missing number is refused; allowing that takes the word "none".
bool DeclarationFamily::takesNumber(std::string_view number) const {
  std::string_view rest = numbers;
  while (!rest.empty()) {
    std::size_t comma = rest.find(',');
    if (itemHolds(trimmed(rest.substr(0, comma)), number)) return true;
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
  }
  return false;
}

// The key may be the family's single param or the key of one of its child lists. An empty key is
// refused in both places, so a row with a blank key does not match by accident.
bool DeclarationFamily::takesParam(std::string_view key) const {
  if (!key.empty() && param.key == key) return true;
  return std::any_of(std::begin(lists), std::end(lists), [key](const ChildList& list) { return !key.empty() && list.key == key; });
}

std::span<const DeclarationFamily> declarationFamilies() { return kFamilies; }

// Names must match exactly, including case. An unknown name gives nullptr, which callers have to
// test before using the row.
const DeclarationFamily* findFamily(std::string_view name) {
  auto it = std::find_if(kFamilies.begin(), kFamilies.end(), [name](const auto& family) { return family.name == name; });
  return it == kFamilies.end() ? nullptr : &*it;
}

}  // namespace tavrin::content
