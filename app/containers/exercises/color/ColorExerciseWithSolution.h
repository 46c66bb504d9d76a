#pragma once

#include <cstdint>
#include <vector>

#include "app/containers/exercises/color/ColorExercise.h"
#include "platform/reflect/Value.h"

namespace tavrin {

/** Colouring the right objects: only the regions at the listed 1-based positions may be coloured,
 *  in any palette colour; a tap on another plays "wrong.mp3" and, with highlightWrong, makes it
 *  glow red for a second. */
class ColorExerciseWithSolution : public ColorExercise {
 public:
  ColorExerciseWithSolution() = default;

  /** The 1-based positions, in child order, of the regions to be coloured. */
  void setCorrectObjects(const platform::Value::List& positions);
  const std::vector<int>& correctObjects() const { return _correctObjects; }
  void setHighlightWrong(bool value) { _highlightWrong = value; }

  /** The base's answer; palette and regions react again while not complete and stop once it is. */
  bool solvableUpdated(ISolvable& item) override;

 protected:
  /** The family's, then each region's isCorrect from the list; a position beyond the regions is
   *  logged as a content error. */
  void initWithComponents() override;

  void colorRegion(ColorableObject& region, std::uint32_t color) override;
  /** Whether every listed region is coloured. */
  bool isCompletelySolved() override;
  /** Each listed region in list order takes a palette colour drawn at random; palette and regions
   *  locked; then the base's. */
  void showExerciseSolution() override;
  /** Every region cleared; regions and palette react again; then the base's. */
  void hideExerciseSolution() override;

 private:
  /** The listed regions, in list order; positions beyond the regions left out. */
  std::vector<ColorableObject*> listedRegions() const;

  std::vector<int> _correctObjects;
  bool _highlightWrong = false;
};

}  // namespace tavrin
