/*
 * Sets up a toggle button, either on linked artwork or on a three-frame timeline drawn in code.
 * The drawn frames share one shape and differ only in fill color.
 */
#include "core/display/keyboard/KeyboardCallButton.h"

#include <memory>

#include "platform/display/Shape.h"
#include "platform/display/Timeline.h"

namespace gr::vop {

KeyboardCallButton::KeyboardCallButton() { setIsToggle(true); }

KeyboardCallButton::KeyboardCallButton(double width, double height) {
  auto timeline = std::make_shared<platform::Timeline>();
  timeline->totalFrames = 3;
  const unsigned colors[] = {0xFFFFFF, 0xCFE3F7, 0xDDDDDD};
  for (int frame = 1; frame <= 3; ++frame) {
    // Frames count from 1 and the array from 0. The color is copied into a local so that each
    // factory keeps its own.
    unsigned color = colors[frame - 1];
    timeline->elements.push_back({frame, frame, "face", [=] {
                                    auto shape = std::make_shared<platform::Shape>();
                                    shape->graphics().lineStyle(1, 0x4F9BDB);
                                    shape->graphics().beginFill(color);
                                    shape->graphics().drawRoundRect(0, 0, width, height, 10, 10);
                                    shape->graphics().endFill();
                                    // The downward arrow scales with the key: at 100 by 50 it runs
                                    // from (30, 20) through (50, 32.5) to (70, 20).
                                    shape->graphics().moveTo(width * 0.3, height * 0.4);
                                    shape->graphics().lineTo(width * 0.5, height * 0.65);
                                    shape->graphics().lineTo(width * 0.7, height * 0.4);
                                    return shape;
                                  }});
  }
  setTimeline(timeline);
  gotoAndStop(1);
  setIsToggle(true);
}

}  // namespace gr::vop
