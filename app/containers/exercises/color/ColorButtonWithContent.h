#pragma once

#include <cstdint>
#include <string>

#include "app/interfaces/IColorButton.h"
#include "book/display/components/buttons/ButtonWithContent.h"

namespace tavrin {

/** A palette button whose look is its adopted drawing, never tinted. Inert from creation until its
 *  palette activates it; a tap glows (VisualUtil::GF), plays its sound (the module's own, stopping
 *  other sounds) and sends "btnClicked". */
class ColorButtonWithContent : public gr::vop::zerva::ButtonWithContent, public virtual IColorButton {
 public:
  ColorButtonWithContent();

  /** Reacts to taps; the glow goes. */
  void activate() override;
  /** Stops reacting; the glow goes. */
  void deactivate() override;

  std::uint32_t color() const override { return _color; }
  void setColor(std::uint32_t color) override { _color = color; }
  /** The module sound played at every tap; none when empty. */
  void setSound(std::string sound) { _sound = std::move(sound); }
  const std::string& sound() const { return _sound; }

  /** Stops its sound; active again, without glow. */
  void refresh() override;
  /** Stops its sound, then the base's. */
  void destroy() override;

 protected:
  /** The glow and the sound, then "btnClicked". */
  void mouseClick(platform::MouseEvent& event) override;

 private:
  std::uint32_t _color = 0;
  std::string _sound;
};

}  // namespace tavrin
