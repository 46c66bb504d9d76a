#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/interfaces/IColorButton.h"
#include "book/display/components/ControllerWithPH.h"
#include "platform/reflect/Value.h"

namespace tavrin {

/** The palette of a colouring exercise: its buttons are its direct IColorButton children in child
 *  order, button k standing for colorsOrder entry k. A tap selects the button's colour; the button
 *  glows until another is selected or the palette is activated again. */
class ColorPalette : public gr::vop::zerva::ControllerWithPH {
 public:
  ColorPalette() = default;

  /** Listens to every button, gives button k colour colorsOrder[k], activates it (without glow)
   *  and forgets the selected button; the selected colour stays. Asked before the buttons are
   *  found, it is applied once they are. A button beyond the end of the list keeps its colour and
   *  is logged as a content error. */
  void activate() override;
  /** Deactivates every button (without glow); the palette still listens to them. */
  void deactivate() override;

  /** The colour of each button in child order. */
  void setColorsOrder(const platform::Value::List& colors);
  const std::vector<std::uint32_t>& colorsOrder() const { return _colorsOrder; }

  /** The colour of the button tapped last, kept across activations; 0 while none. */
  std::uint32_t selectedColor() const { return _selectedColor; }
  /** The position of the glowing selected button among the buttons; -1 while none. */
  int selectedIndex() const { return _selectedIndex; }
  const std::vector<std::shared_ptr<IColorButton>>& buttons() const { return _buttons; }

  /** No colour and no button selected; the buttons refresh themselves. */
  void refresh() override;
  /** Forgets the buttons, then the base's. */
  void destroy() override;

 protected:
  /** Finds the buttons; applies an activation asked for before. */
  void initWithComponents() override;

 private:
  void applyActivation();
  void buttonClicked(platform::Event& event);

  std::vector<std::uint32_t> _colorsOrder;
  std::vector<std::shared_ptr<IColorButton>> _buttons;
  std::uint32_t _selectedColor = 0;
  int _selectedIndex = -1;
  bool _missingEntriesReported = false;
};

/** The entries of a params list as colours 0xRRGGBB. */
std::vector<std::uint32_t> colorsOf(const platform::Value::List& list);

}  // namespace tavrin
