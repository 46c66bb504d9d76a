#pragma once

#include <cstdint>

#include "app/interfaces/IColorButton.h"
#include "book/display/components/buttons/SimpleButton.h"

namespace tavrin {

/** A plain palette button drawn in nine frames, one per swatch of Colors in the order of
 *  Colors::ALL. Inert from creation until its palette activates it; a tap glows (VisualUtil::GF)
 *  and sends "btnClicked". */
class ColorButton : public gr::vop::zerva::SimpleButton, public virtual IColorButton {
 public:
  ColorButton();

  /** Reacts to taps; the glow goes. */
  void activate() override;
  /** Stops reacting; the glow goes. */
  void deactivate() override;

  std::uint32_t color() const override { return _color; }
  /** Shows the colour's frame. A colour outside Colors is kept as the button's colour but is
   *  logged as a content error, and the frame shown stays as it was. */
  void setColor(std::uint32_t color) override;

  /** Active again, without glow. */
  void refresh() override;

 protected:
  /** The base's; the drawing stays on the frame of its colour. */
  void initWithStage(platform::Event* event = nullptr) override;
  /** The glow, then "btnClicked". */
  void mouseClick(platform::MouseEvent& event) override;

 private:
  std::uint32_t _color = 0;
};

}  // namespace tavrin
