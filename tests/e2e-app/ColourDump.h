#pragma once

// What a dump shows of a colouring page: its regions' alphas, its palette's buttons and its
// solution button's frame.

#include <vector>

#include "Dump.h"

namespace e2e_test::colour {

inline constexpr const char* EXERCISE = "tavrin.containers.exercises.color.ColorExerciseWithID";
inline constexpr const char* REGION = "tavrin.containers.exercises.color.ColorableObjectWithID";
inline constexpr const char* BUTTON = "tavrin.containers.exercises.color.ColorButtonWithContent";
inline constexpr const char* PALETTE = "tavrin.containers.exercises.color.ColorPalette";
inline constexpr const char* SOLUTION_BUTTON = "tavrin.display.components.buttons.SolutionButton";

/** The alpha of each region of the exercise, in child order: 1 coloured, 0 not. */
inline std::vector<double> regionAlphas(const Dump& page) {
  std::vector<double> alphas;
  if (const platform::Value* exercise = page.byClass(EXERCISE)) {
    for (const platform::Value& child : Dump::children(*exercise)) {
      if (Dump::className(child) == REGION) alphas.push_back(child.get("alpha").toNumber());
    }
  }
  return alphas;
}

/** How many colour buttons the palette holds. */
inline int paletteButtons(const Dump& page) {
  const platform::Value* palette = page.byClass(PALETTE);
  int buttons = 0;
  if (palette) {
    for (const platform::Value& child : Dump::children(*palette)) buttons += Dump::className(child) == BUTTON ? 1 : 0;
  }
  return buttons;
}

/** 1 up, 2 down; 0 when there is none. */
inline int solutionFrame(const Dump& page) { return page.frameOf(SOLUTION_BUTTON); }

}  // namespace e2e_test::colour
