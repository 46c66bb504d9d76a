#pragma once

typedef struct _cairo cairo_t;

namespace platform {

class TextField;

/** Paints the field in its own space (the caller sets up the field's transform): background,
 *  selection, text, caret and border, all clipped to the box. The caret shows while the field is
 *  an input field with the focus and no selection. Leaves the context's state as it found it. */
void paintTextField(cairo_t* cr, const TextField& field);

}  // namespace platform
