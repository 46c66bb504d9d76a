#pragma once

// The library's further exercises on pages of tests/exercises/data/library-exercises.svg, with
// every class of the component library's exercises defined.

#include "ExerciseTestSupport.h"
#include "app/containers/exercises/LibraryExerciseClasses.h"

namespace tavrin::testing {

class LibraryExerciseTest : public ExerciseTest {
 protected:
  void SetUp() override {
    ExerciseTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(loadPages("library-exercises.svg"));
  }
  void defineClasses(platform::ClassSpace& space) override { registerLibraryExerciseClasses(space); }
};

}  // namespace tavrin::testing
