/*
 * Turns a display object and what lies below it into nested records, and those into JSON text.
 * dumpTree() writes the common fields first, then adds more for each kind of object it recognises
 * by dynamic_cast, and calls itself for the children. Coordinates, sizes and alpha pass through
 * rounded(), which keeps the text stable.
 */
#include "host/TreeDump.h"

#include <cmath>

#include "host/TreeQuery.h"
#include "platform/display/Stage.h"
#include "platform/display/TimelineClip.h"
#include "platform/reflect/Json.h"
#include "platform/text/TextField.h"

namespace platform::host {
namespace {

Value rounded(double v) {
  double r = std::round(v * 1000) / 1000;
  if (r == 0) r = 0;  // no "-0"
  if (std::abs(r) < 2e9 && r == std::floor(r)) return Value(static_cast<std::int64_t>(r));
  return Value(r);
}

}  // namespace

Value dumpTree(const DisplayObject& object) {
  Value node = Value::record();
  node.set("class", classNameOf(object));
  node.set("name", object.name());
  Rectangle b = object.getBounds(object.stage());
  node.set("bounds", Value::record({{"x", rounded(b.x)},
                                    {"y", rounded(b.y)},
                                    {"width", rounded(b.width)},
                                    {"height", rounded(b.height)}}));
  node.set("visible", object.visible());
  node.set("alpha", rounded(object.alpha()));
  if (auto* clip = dynamic_cast<const TimelineClip*>(&object)) {
    node.set("currentFrame", clip->currentFrame());
    node.set("totalFrames", clip->totalFrames());
  }
  if (auto* field = dynamic_cast<const TextField*>(&object)) {
    // The text and the box of every character on the stage, so tours can check what a child sees.
    node.set("text", field->text());
    Value boxes = Value::list();
    for (int i = 0; i < field->length(); ++i) {
      // Character boundaries are in the field's own coordinates, so its whole chain of transforms
      // is applied to bring them onto the stage.
      Rectangle box = field->concatenatedMatrix().apply(field->getCharBoundaries(i));
      boxes.push(Value::list({rounded(box.x), rounded(box.y), rounded(box.width), rounded(box.height)}));
    }
    node.set("charBoxes", std::move(boxes));
  }
  if (auto* container = dynamic_cast<const Container*>(&object)) {
    Value children = Value::list();
    for (auto& child : container->children()) children.push(dumpTree(*child));
    node.set("children", std::move(children));
  }
  return node;
}

std::string dumpTreeJson(const DisplayObject& object) { return toJson(dumpTree(object), 2) + "\n"; }

}  // namespace platform::host
