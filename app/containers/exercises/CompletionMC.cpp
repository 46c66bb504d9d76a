/*
 * Keeps a mark hidden until other code shows it; refreshing hides it again.
 */
#include "app/containers/exercises/CompletionMC.h"

namespace tavrin {

CompletionMC::CompletionMC() { setVisible(false); }

void CompletionMC::refresh() {
  ControllerWithPH::refresh();
  setVisible(false);
}

}  // namespace tavrin
