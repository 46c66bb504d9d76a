/*
 * Describes a second set of exercise types to the class space, one helper per family, all called
 * from a single entry point. Show/hide, fill-in and listen-read-choose build on the exercise base
 * and mark their items as solvable; find-it and the sound groups build on plain controllers and
 * buttons. The exercise base and the ISolvable contract come from registerExerciseClasses, which
 * has to run first.
 */
#include "app/containers/exercises/LibraryExerciseClasses.h"

#include "app/containers/AudioDependentContainer.h"
#include "app/containers/activities/findit/FindItController.h"
#include "app/containers/activities/findit/FindItImage.h"
#include "app/containers/activities/findit/FindItIndicator.h"
#include "app/containers/exercises/fillin/FIExercise.h"
#include "app/containers/exercises/fillin/FISentence.h"
#include "app/containers/exercises/listenreadchoose/LRCPair.h"
#include "app/containers/exercises/listenreadchoose/LRCSentence.h"
#include "app/containers/exercises/listenreadchoose/ListenReadChoose.h"
#include "app/containers/exercises/showhide/ShowHide.h"
#include "app/containers/exercises/showhide/ShowHideAnswer.h"
#include "app/containers/exercises/showhide/ShowHidePart.h"
#include "app/containers/misc/SoundButtonsController.h"
#include "app/library/Library.h"

namespace tavrin {

namespace {

// These must match, letter for letter, the names under which the classes were defined, since bases
// are given by string.
constexpr const char* CONTROLLER = "gr.vop.zerva.display.components.ControllerWithPH";
constexpr const char* BUTTON_WITH_CONTENT = "gr.vop.zerva.display.components.buttons.ButtonWithContent";
constexpr const char* SOLVABLE = "tavrin.interfaces.ISolvable";
constexpr const char* EXERCISE = "tavrin.containers.exercises.DruvelaExercise";

// The part is the solvable item; the answer is a plain controller without params.
void registerShowHide(platform::ClassSpace& space) {
  space.define<ShowHide>(Library::SHOW_HIDE)
      .base(EXERCISE)
      .property("isToggle", &ShowHide::setIsToggle)
      .property("hideSB", &ShowHide::setHideSB)
      .property("hideIndividualSBs", &ShowHide::setHideIndividualSBs);
  space.define<ShowHidePart>(Library::SHOW_HIDE_PART)
      .base(CONTROLLER)
      .implements(SOLVABLE)
      .property("sbHidden", &ShowHidePart::setSbHidden);
  space.define<ShowHideAnswer>(Library::SHOW_HIDE_ANSWER).base(CONTROLLER);
}

void registerFillIn(platform::ClassSpace& space) {
  space.define<FIExercise>(Library::FILL_IN).base(EXERCISE).property("settings", &FIExercise::setSettings);
  space.define<FISentence>(Library::FILL_IN_SENTENCE)
      .base(CONTROLLER)
      .implements(SOLVABLE)
      .property("settings", &FISentence::setSettings);
}

// The find-it names are not taken from Library but joined from a prefix and the class name, giving
// for instance "tavrin.containers.activities.findit.FindItImage". The controller does not have the
// exercise base, so exercise params such as isMute are not declared for it.
void registerFindIt(platform::ClassSpace& space) {
  constexpr const char* FIND_IT = "tavrin.containers.activities.findit.";
  // The std::string is needed: two character pointers cannot be joined with +.
  space.define<FindItController>(std::string(FIND_IT) + "FindItController").base(CONTROLLER);
  space.define<FindItImage>(std::string(FIND_IT) + "FindItImage").base(BUTTON_WITH_CONTENT);
  space.define<FindItIndicator>(std::string(FIND_IT) + "FindItIndicator")
      .base(BUTTON_WITH_CONTENT)
      .property("showOnSolve", &FindItIndicator::setShowOnSolve);
}

// The sentence counts as the solvable item, while a pair is a plain controller with an `align`
// param.
void registerListenReadChoose(platform::ClassSpace& space) {
  space.define<ListenReadChoose>(Library::LISTEN_READ_CHOOSE)
      .base(EXERCISE)
      .property("config", &ListenReadChoose::setConfig)
      .property("masterAudio", &ListenReadChoose::setMasterAudio);
  space.define<LRCSentence>(Library::LISTEN_READ_CHOOSE_SENTENCE).base(CONTROLLER).implements(SOLVABLE);
  space.define<LRCPair>(Library::LISTEN_READ_CHOOSE_PAIR).base(CONTROLLER).property("align", &LRCPair::setAlign);
}

void registerSoundGroups(platform::ClassSpace& space) {
  space.define<SoundButtonsController>(Library::SOUND_BUTTONS_CONTROLLER)
      .base(CONTROLLER)
      .property("buttonSounds", &SoundButtonsController::setButtonSounds);
  space.define<AudioDependentContainer>(Library::AUDIO_DEPENDENT_CONTAINER).base(CONTROLLER);
}

}  // namespace

// The five calls can stand in any order, because no class defined here has another one from here
// as its base. A new class that does must be defined after its base.
void registerLibraryExerciseClasses(platform::ClassSpace& space) {
  registerShowHide(space);
  registerFindIt(space);
  registerFillIn(space);
  registerListenReadChoose(space);
  registerSoundGroups(space);
}

}  // namespace tavrin
