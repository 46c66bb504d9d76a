/*
 * Keeps track of which button, and so which colour, is selected. Activation hands out the colours,
 * listens to the buttons and clears the selected position; a click then stores the button's colour
 * for the exercise to read through selectedColor. Colour and position are separate state: the
 * colour outlives a new activation, the position does not.
 */
#include "app/containers/exercises/color/ColorPalette.h"

#include "core/display/components/buttons/ButtonEvent.h"
#include "core/display/core/CoreMC.h"
#include "core/utils/log.h"

namespace tavrin {

std::vector<std::uint32_t> colorsOf(const platform::Value::List& list) {
  std::vector<std::uint32_t> colors;
  colors.reserve(list.size());
  for (const platform::Value& entry : list) colors.push_back(entry.toUint());
  return colors;
}

void ColorPalette::setColorsOrder(const platform::Value::List& colors) { _colorsOrder = colorsOf(colors); }

void ColorPalette::initWithComponents() {
  ControllerWithPH::initWithComponents();
  _buttons.clear();
  collectChildrenToVector(_buttons);
  // Catches up on an activate() that came before the buttons were found and could not be applied
  // then.
  if (_isActivated) applyActivation();
}

void ColorPalette::activate() {
  ControllerWithPH::activate();
  if (componentsInitialised()) applyActivation();
}

void ColorPalette::applyActivation() {
  for (std::size_t k = 0; k < _buttons.size(); ++k) {
    const auto& button = _buttons[k];
    if (auto core = std::dynamic_pointer_cast<gr::vop::CoreMC>(button)) {
      core->addEventListener(gr::vop::ButtonEvent::CLICKED, listener(&ColorPalette::buttonClicked));
    }
    if (k < _colorsOrder.size()) {
      button->setColor(_colorsOrder[k]);
    } else if (!_missingEntriesReported) {
      gr::vop::log("content error: no entry", static_cast<int>(k), "in colorsOrder");
    }
    button->activate();
  }
  // Raised after the loop, so one pass logs every missing entry and later ones stay silent: five
  // buttons with three colours log entries 3 and 4 once.
  _missingEntriesReported = _missingEntriesReported || _buttons.size() > _colorsOrder.size();
  // Matches the buttons, whose glow has just gone, so a tap on the formerly selected one counts as
  // a new selection.
  _selectedIndex = -1;
}

void ColorPalette::deactivate() {
  ControllerWithPH::deactivate();
  for (const auto& button : _buttons) button->deactivate();
}

void ColorPalette::buttonClicked(platform::Event& event) {
  for (std::size_t k = 0; k < _buttons.size(); ++k) {
    if (dynamic_cast<platform::EventDispatcher*>(_buttons[k].get()) != event.target()) continue;
    const int position = static_cast<int>(k);
    if (position == _selectedIndex) return;
    _selectedColor = _buttons[k]->color();
    // Activating the previous button again takes its glow away; at -1 there is none.
    if (_selectedIndex >= 0) _buttons[static_cast<std::size_t>(_selectedIndex)]->activate();
    _selectedIndex = position;
    return;
  }
}

void ColorPalette::refresh() {
  ControllerWithPH::refresh();
  _selectedColor = 0;
  _selectedIndex = -1;
}

void ColorPalette::destroy() {
  _buttons.clear();
  ControllerWithPH::destroy();
}

}  // namespace tavrin
