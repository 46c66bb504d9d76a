#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/interfaces/ISolvable.h"
#include "book/display/components/buttons/ButtonWithContent.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Shape.h"
#include "platform/time/Loop.h"

namespace tavrin {

/** A region of a colouring exercise: its first direct vector shape takes the colour. Invisible
 *  (alpha 0, yet tappable) until coloured; a tap sends "btnClicked" from creation on. Solved when
 *  coloured if it is to be coloured (isCorrect), when uncoloured otherwise. */
class ColorableObject : public gr::vop::zerva::ButtonWithContent, public virtual ISolvable {
 public:
  ColorableObject();

  /** The colour applied; 0 while uncoloured. */
  std::uint32_t color() const { return _color; }
  /** Nothing for the current colour. Else the shape's red, green and blue become the colour (its
   *  alpha stays), the region shows at alpha 1 and, unless colorIsSolid, multiplies from then on
   *  with what lies beneath. */
  void setColor(std::uint32_t color);
  /** Uncoloured and invisible, the red glow and its timer gone; reports to the delegate. */
  void reset();
  /** Shows the region uncoloured with a red glow for WRONG_MS, then hides it again. */
  void indicateWrong();

  bool isSolved() const override;
  void setDelegate(const std::shared_ptr<IExerciseDelegate>& delegate) override { _delegate = delegate; }

  bool isCorrect() const { return _isCorrect; }
  void setIsCorrect(bool value) { _isCorrect = value; }
  /** The module sound played when the region is coloured right; none when empty. */
  const std::string& sound() const { return _sound; }
  void setSound(std::string sound) { _sound = std::move(sound); }
  /** The colour covers what lies beneath instead of multiplying with it. */
  void setColorIsSolid(bool value) { _colorIsSolid = value; }
  bool colorIsSolid() const { return _colorIsSolid; }
  /** The shape that takes the colour, or null. */
  const std::shared_ptr<platform::Shape>& surface() const { return _surface; }

  /** reset(), then its sound stops. */
  void refresh() override;
  /** Cancels the red glow, forgets the delegate, then the base's. */
  void destroy() override;

  static constexpr double WRONG_MS = 1000;

 protected:
  /** Finds the surface: the first direct child that is a vector shape. */
  void initWithComponents() override;

 private:
  void cancelWrongGlow();

  std::uint32_t _color = 0;
  bool _isCorrect = false;
  bool _colorIsSolid = false;
  std::string _sound;
  std::shared_ptr<platform::Shape> _surface;
  platform::ColorTransform _colorTransform;
  std::weak_ptr<IExerciseDelegate> _delegate;
  platform::CallId _wrongGlowTimer;
};

}  // namespace tavrin
