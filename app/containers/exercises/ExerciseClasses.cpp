/*
 * Describes the exercise types to the class space: the name content uses, the base and contracts
 * by name, and the setter or field behind each param. Contracts and the exercise base come first,
 * then the tap and multiple-choice families built on them. Each base or contract defined here
 * precedes the classes that name it; keep that order when adding one.
 */
#include "app/containers/exercises/ExerciseClasses.h"

#include "app/containers/exercises/CompletionMC.h"
#include "app/containers/exercises/DruvelaExercise.h"
#include "app/containers/exercises/multiplechoice/MChoice.h"
#include "app/containers/exercises/multiplechoice/MChoiceExercise.h"
#include "app/containers/exercises/multiplechoice/MChoiceSentence.h"
#include "app/containers/exercises/tap/TapAnswer.h"
#include "app/containers/exercises/tap/TapAnswerWithSound.h"
#include "app/containers/exercises/tap/TapSlot.h"
#include "app/containers/exercises/tap/TapTap.h"
#include "app/library/Library.h"
#include "core/utils/AbstractClassEnforcer.h"

namespace tavrin {

void registerExerciseClasses(platform::ClassSpace& space) {
  // Bases and contracts are linked by these strings, not by C++ types. LibraryExerciseClasses.cpp
  // spells several of them again, so a rename has to be made in both places.
  constexpr const char* CONTROLLER = "gr.vop.zerva.display.components.ControllerWithPH";
  constexpr const char* BUTTON_WITH_CONTENT = "gr.vop.zerva.display.components.buttons.ButtonWithContent";
  constexpr const char* SOLVABLE = "tavrin.interfaces.ISolvable";
  constexpr const char* EXERCISE_DELEGATE = "tavrin.interfaces.IExerciseDelegate";
  constexpr const char* EXERCISE = "tavrin.containers.exercises.DruvelaExercise";

  // Contracts have a name but no C++ type, as they are only referred to through implements().
  space.define(SOLVABLE);
  space.define(EXERCISE_DELEGATE);
  space.define("tavrin.interfaces.IColorButton").implements("gr.vop.interfaces.ICoreMC");

  // The C++ constructor is protected, so this entry gets a refusing factory instead of one that
  // creates the class. TapTap and MChoiceExercise name it as their base and do not list its four
  // params again.
  space.define<DruvelaExercise>(EXERCISE)
      .base(CONTROLLER)
      .implements(EXERCISE_DELEGATE)
      .factory(gr::vop::AbstractClassEnforcer::refusingFactory())
      .property("isMute", &DruvelaExercise::setIsMute)
      .property("isAudioPlayerDependent", &DruvelaExercise::setIsAudioPlayerDependent)
      .property("soundOnComplete", &DruvelaExercise::setSoundOnComplete)
      .property("soundOnSolutionPress", &DruvelaExercise::soundOnSolutionPress);
  space.define<CompletionMC>("tavrin.containers.exercises.CompletionMC").base(CONTROLLER);

  space.define<TapTap>(Library::TAP_TAP)
      .base(EXERCISE)
      .property("answersSettings", &TapTap::setAnswersSettings)
      .property("slotsSettings", &TapTap::setSlotsSettings)
      .property("slotsWithSound", &TapTap::setSlotsWithSound)
      .property("highlightWrong", &TapTap::setHighlightWrong);
  space.define<TapAnswer>(Library::TAP_ANSWER).base(BUTTON_WITH_CONTENT);
  space.define<TapAnswerWithSound>(Library::TAP_ANSWER_WITH_SOUND).base(Library::TAP_ANSWER);
  // The slot is the solvable item of the tap exercise; the answers are plain content buttons and
  // carry no such contract.
  space.define<TapSlot>(Library::TAP_SLOT).base(BUTTON_WITH_CONTENT).implements(SOLVABLE);

  space.define<MChoiceExercise>(Library::MCHOICE_EXERCISE)
      .base(EXERCISE)
      .property("settings", &MChoiceExercise::setSettings);
  // A sentence is an item, not an exercise: it has the controller as its base and so declares a
  // soundOnComplete of its own, apart from the exercise's.
  space.define<MChoiceSentence>(Library::MCHOICE_SENTENCE)
      .base(CONTROLLER)
      .implements(SOLVABLE)
      .property("settings", &MChoiceSentence::setSettings)
      .property("choicesWithSound", &MChoiceSentence::setChoicesWithSound)
      .property("soundOnComplete", &MChoiceSentence::setSoundOnComplete);
  space.define<MChoice>(Library::MCHOICE)
      .base(BUTTON_WITH_CONTENT)
      .property("isCorrect", &MChoice::setIsCorrect)
      .property("settings", &MChoice::setSettings)
      .property("sound", &MChoice::setSound)
      .property("retainSound", &MChoice::setRetainSound);
}

}  // namespace tavrin
