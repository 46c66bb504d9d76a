/*
 * Remembers the selected state and stops the clip on its frame.
 */
#include "library/display/Sample.h"

namespace tavrin::display {

void Sample::setSelected(bool selected) {
  _selected = selected;
  gotoAndStop(selected ? 2 : 1);
}

}  // namespace tavrin::display
