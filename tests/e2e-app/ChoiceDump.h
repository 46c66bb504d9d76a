#pragma once

// What a dump shows of a multiple-choice page: the face each box of its question shows.

#include <vector>

#include "Dump.h"

namespace e2e_test::choice {

inline constexpr const char* SENTENCE = "tavrin.containers.exercises.multiplechoice.MChoiceSentence";
inline constexpr const char* CHOICE = "tavrin.containers.exercises.multiplechoice.MChoice";

/** The frame each box of the first question shows, in child order: 1 open, 2 found. */
inline std::vector<int> faces(const Dump& page) {
  std::vector<int> frames;
  if (const platform::Value* sentence = page.byClass(SENTENCE)) {
    for (const platform::Value& child : Dump::children(*sentence)) {
      if (Dump::className(child) == CHOICE) frames.push_back(Dump::frame(Dump::children(child).front()));
    }
  }
  return frames;
}

}  // namespace e2e_test::choice
