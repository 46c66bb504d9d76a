#pragma once

#include <cstdint>
#include <vector>

#include "app/containers/exercises/color/ColorExercise.h"
#include "platform/reflect/Value.h"

namespace tavrin {

class ColorableObjectWithID;

/** Colour by target: region k's target is colorIDs entry k, and only that colour sticks to it.
 *  The tap that colours the last region plays the completion sound alone and locks palette and
 *  regions until the solution button clears the page. */
class ColorExerciseWithID : public ColorExercise {
 public:
  ColorExerciseWithID() = default;

  /** The target colour of each region in child order; applied again when it comes after set-up. */
  void setColorIDs(const platform::Value::List& colors);
  const std::vector<std::uint32_t>& colorIDs() const { return _colorIDs; }

  /** The base's answer; once complete, palette and regions stop reacting. */
  bool solvableUpdated(ISolvable& item) override;

 protected:
  /** The family's, then each region's target; a region beyond the end of colorIDs keeps its own
   *  and is logged as a content error. */
  void initWithComponents() override;

  void colorRegion(ColorableObject& region, std::uint32_t color) override;
  /** Every region at its target; palette and regions locked; then the base's. */
  void showExerciseSolution() override;
  /** Every region cleared; regions and palette react again; then the base's. */
  void hideExerciseSolution() override;

 private:
  /** Region k's target from entry k; a region beyond the end keeps its own, logged. */
  void applyColorIDs();

  std::vector<std::uint32_t> _colorIDs;
};

}  // namespace tavrin
