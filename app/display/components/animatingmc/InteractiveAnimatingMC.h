#pragma once

#include <string>

#include "app/display/components/animatingmc/AnimatingMC.h"
#include "platform/display/MouseEvent.h"

namespace tavrin {

/** An animating clip that plays itself, and optionally a sound of the module's own, when clicked;
 *  active from its initialisation. A click also sends "select". */
class InteractiveAnimatingMC : public AnimatingMC {
 public:
  static constexpr const char* SELECT = "select";

  InteractiveAnimatingMC() = default;

  /** Listens for clicks on itself. */
  void activate() override;
  void deactivate() override;

  /** Plays the sound (AudioManager.loadSound with its defaults); nothing without a sound. */
  void playSound();
  void stopSound();
  void playSoundWhenAtFrame(int index);
  /** playSound once after ms, remembered as timeoutID; cancelled by reset and destroy. */
  void playSoundAfter(int ms);
  /** The base stop, then the sound stops. */
  void stopAnimation() override;

  /** Stores the name and turns playSoundOnClick on. */
  void setSound(const std::string& name);
  const std::string& sound() const { return _sound; }

  /** Params in any order: a playSoundOnClick given with sound keeps its own value. */
  void initWithParams(const platform::Value& params) override;
  /** The base refresh (which resets the clip), then the sound stops. */
  void refresh() override;
  /** The sound stops, then the base destroy. */
  void destroy() override;

  bool animateOnClick = true;
  bool playSoundOnClick = false;

 protected:
  /** The base, then activate. */
  void initWithComponents() override;
  virtual void mouseClick(platform::MouseEvent& event);

 private:
  std::string _sound;
};

}  // namespace tavrin
