#include "library/ComponentClasses.h"

#include "library/display/Sample.h"

namespace tavrin::library {

void defineComponentClasses(platform::ClassSpace& space) {
  space.define<display::Sample>("tavrin.display.Sample")
      .property("selected", &display::Sample::setSelected)
      .property("caption", &display::Sample::setCaption);
}

}  // namespace tavrin::library
