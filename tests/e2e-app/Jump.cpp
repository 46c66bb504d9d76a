/*
 * Draws a blue square at construction and, once the component is set up on the stage, turns a
 * click on it into a load of the module at the stored path.
 */
#include "Jump.h"

#include <memory>

#include "book/utils/NavigationManager.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/reflect/ClassSpace.h"

namespace e2e_test {

void Jump::define(platform::ClassSpace& space) {
  space.define<Jump>(CLASS_NAME)
      .base("gr.vop.zerva.display.components.ComponentWithPH")
      .property("path", &Jump::setPath);
}

Jump::Jump() {
  auto square = std::make_shared<platform::Shape>();
  square->graphics().beginFill(0x4F9BDB);
  square->graphics().drawRect(0, 0, 100, 100);
  square->graphics().endFill();
  addChild(square);
}

void Jump::initWithStage(platform::Event* event) {
  ComponentWithPH::initWithStage(event);
  addEventListener(platform::MouseEvent::CLICK, listener(&Jump::clicked));
}

// The path is read at the click, so a later setPath still takes effect; without one an empty
// string is passed on.
void Jump::clicked() { gr::vop::zerva::NavigationManager::loadSWFWithPath(_path); }

}  // namespace e2e_test
