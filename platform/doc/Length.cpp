/*
 * Turns attribute text such as "12pt" into pixels or a percentage: the number is scanned first,
 * and what follows it, less trailing space, must match a unit exactly.
 */
#include "platform/doc/Length.h"

#include "platform/doc/NumberScanner.h"

namespace platform::doc {

std::optional<Length> Length::parse(std::string_view text) {
  NumberScanner scanner(text);
  scanner.skipSpaces();
  auto number = scanner.number();
  if (!number) return std::nullopt;
  std::string_view rest = scanner.rest();
  while (!rest.empty() && NumberScanner::isSpace(rest.back())) rest.remove_suffix(1);
  struct Unit {
    std::string_view name;
    double pixels;
  };
  // Pixels per unit at 96 to the inch, so "12pt" becomes 12 * 96 / 72 = 16.
  static constexpr Unit kUnits[] = {{"", 1},          {"px", 1},       {"pt", 96.0 / 72}, {"pc", 16},
                                    {"mm", 96 / 25.4}, {"cm", 96 / 2.54}, {"in", 96}};
  if (rest == "%") return Length{*number, true};
  for (auto& unit : kUnits) {
    if (rest == unit.name) return Length{*number * unit.pixels, false};
  }
  return std::nullopt;
}

}  // namespace platform::doc
