/*
 * Shows a colour as a timeline frame, so the frames must follow the order of Colors::ALL. A click
 * adds a filter, which activate and deactivate both clear.
 */
#include "app/containers/exercises/color/ColorButton.h"

#include <algorithm>

#include "app/consts/Colors.h"
#include "core/utils/VisualUtil.h"
#include "core/utils/log.h"

namespace tavrin {

ColorButton::ColorButton() { deactivate(); }

void ColorButton::activate() {
  SimpleButton::activate();
  setFilters({});
}

void ColorButton::deactivate() {
  SimpleButton::deactivate();
  setFilters({});
}

void ColorButton::setColor(std::uint32_t color) {
  _color = color;
  const auto found = std::find(Colors::ALL.begin(), Colors::ALL.end(), color);
  // An unlisted colour is still kept in _color, but the frame stays as it was.
  if (found == Colors::ALL.end()) {
    gr::vop::log("content error: not a colour of the plain colour button", color);
    return;
  }
  // The third colour has index 2 and so shows frame 3.
  gotoAndStop(static_cast<int>(found - Colors::ALL.begin()) + 1);
}

void ColorButton::refresh() {
  SimpleButton::refresh();
  activate();
}

void ColorButton::initWithStage(platform::Event* event) {
  SimpleButton::initWithStage(event);
  stop();
}

void ColorButton::mouseClick(platform::MouseEvent& event) {
  setFilters({gr::vop::VisualUtil::GF});
  SimpleButton::mouseClick(event);
}

}  // namespace tavrin
