#include "app/containers/exercises/ExerciseClasses.h"

#include "app/containers/exercises/CompletionMC.h"
#include "app/containers/exercises/DruvelaExercise.h"
#include "core/utils/AbstractClassEnforcer.h"

namespace tavrin {

void registerExerciseClasses(platform::ClassSpace& space) {
  constexpr const char* CONTROLLER = "gr.vop.zerva.display.components.ControllerWithPH";
  constexpr const char* SOLVABLE = "tavrin.interfaces.ISolvable";
  constexpr const char* EXERCISE_DELEGATE = "tavrin.interfaces.IExerciseDelegate";
  constexpr const char* EXERCISE = "tavrin.containers.exercises.DruvelaExercise";

  space.define(SOLVABLE);
  space.define(EXERCISE_DELEGATE);
  space.define("tavrin.interfaces.IColorButton").implements("gr.vop.interfaces.ICoreMC");

  space.define<DruvelaExercise>(EXERCISE)
      .base(CONTROLLER)
      .implements(EXERCISE_DELEGATE)
      .factory(gr::vop::AbstractClassEnforcer::refusingFactory())
      .property("isMute", &DruvelaExercise::setIsMute)
      .property("isAudioPlayerDependent", &DruvelaExercise::setIsAudioPlayerDependent)
      .property("soundOnComplete", &DruvelaExercise::setSoundOnComplete)
      .property("soundOnSolutionPress", &DruvelaExercise::soundOnSolutionPress);
  space.define<CompletionMC>("tavrin.containers.exercises.CompletionMC").base(CONTROLLER);
}

}  // namespace tavrin
