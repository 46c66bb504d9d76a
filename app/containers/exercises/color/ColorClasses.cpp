/*
 * Binds the C++ classes of the colouring exercises to names in a class space, together with their
 * bases, interfaces and param setters. Buttons and palette come first, then the regions, then the
 * exercises; a base that is itself one of these classes is defined before the class that names it.
 * The setters differ in when they take effect: the palette's colorsOrder, for one, is stored and
 * read at the next activation.
 */
#include "app/containers/exercises/color/ColorClasses.h"

#include "app/containers/exercises/color/ColorButton.h"
#include "app/containers/exercises/color/ColorButtonWithContent.h"
#include "app/containers/exercises/color/ColorExercise.h"
#include "app/containers/exercises/color/ColorExerciseWithID.h"
#include "app/containers/exercises/color/ColorExerciseWithSolution.h"
#include "app/containers/exercises/color/ColorPalette.h"
#include "app/containers/exercises/color/ColorableObject.h"
#include "app/containers/exercises/color/ColorableObjectWithID.h"
#include "app/library/Library.h"

namespace tavrin {

void registerColorClasses(platform::ClassSpace& space) {
  // The name of the interface, not of a class: Library::COLOR_BUTTON below is the name the button
  // class itself is defined under.
  constexpr const char* COLOR_BUTTON = "tavrin.interfaces.IColorButton";
  constexpr const char* BUTTON_WITH_CONTENT = "gr.vop.zerva.display.components.buttons.ButtonWithContent";

  space.define<ColorButton>(Library::COLOR_BUTTON)
      .base("gr.vop.zerva.display.components.buttons.SimpleButton")
      .implements(COLOR_BUTTON)
      .property("color", &ColorButton::setColor);
  space.define<ColorButtonWithContent>(Library::COLOR_BUTTON_WITH_CONTENT)
      .base(BUTTON_WITH_CONTENT)
      .implements(COLOR_BUTTON)
      .property("color", &ColorButtonWithContent::setColor)
      .property("sound", &ColorButtonWithContent::setSound);
  space.define<ColorPalette>(Library::COLOR_PALETTE)
      .base("gr.vop.zerva.display.components.ControllerWithPH")
      .property("colorsOrder", &ColorPalette::setColorsOrder);

  space.define<ColorableObject>(Library::COLORABLE_OBJECT)
      .base(BUTTON_WITH_CONTENT)
      .implements("tavrin.interfaces.ISolvable")
      .property("isCorrect", &ColorableObject::setIsCorrect)
      .property("sound", &ColorableObject::setSound)
      .property("colorIsSolid", &ColorableObject::setColorIsSolid);
  space.define<ColorableObjectWithID>(Library::COLORABLE_OBJECT_WITH_ID)
      .base(Library::COLORABLE_OBJECT)
      .property("ID", &ColorableObjectWithID::setID);

  space.define<ColorExercise>(Library::COLOR_EXERCISE).base("tavrin.containers.exercises.DruvelaExercise");
  // colorIDs may come before or after set-up, since its setter applies the list again once the
  // components are there.
  space.define<ColorExerciseWithID>(Library::COLOR_EXERCISE_WITH_ID)
      .base(Library::COLOR_EXERCISE)
      .property("colorIDs", &ColorExerciseWithID::setColorIDs);
  // correctObjects has to be set before set-up: the regions get their isCorrect marks from it in
  // initWithComponents, not in the setter.
  space.define<ColorExerciseWithSolution>(Library::COLOR_EXERCISE_WITH_SOLUTION)
      .base(Library::COLOR_EXERCISE)
      .property("correctObjects", &ColorExerciseWithSolution::setCorrectObjects)
      .property("highlightWrong", &ColorExerciseWithSolution::setHighlightWrong);
}

}  // namespace tavrin
