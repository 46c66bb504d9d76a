/*
 * Registers two names in the class space: ITFManager by name alone, TextCursor together with its
 * type.
 */
#include "core/display/textfield/TextfieldClasses.h"

#include "core/display/textfield/TextCursor.h"

namespace gr::vop {

void defineTextfieldClasses(platform::ClassSpace& space) {
  space.define("gr.vop.display.textfield.ITFManager");
  space.define<TextCursor>("gr.vop.display.textfield.TextCursor");
}

}  // namespace gr::vop
