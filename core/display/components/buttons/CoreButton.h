#pragma once

#include "core/display/core/CoreMC.h"
#include "core/display/core/EventListener.h"
#include "core/enum/ButtonState.h"
#include "core/interfaces/IButton.h"
#include "platform/display/MouseEvent.h"

namespace gr::vop {

/** A drawn button that shows the frame of its state's value (UP 1, DOWN 2, DISABLED 3) and is the
 *  target of every press on it (its drawn children take no pointer events). Push mode: DOWN while
 *  pressed, "btnClicked" at the release, over it or outside it. Toggle mode: the state flips at
 *  the press, "btnPressed" at the release. DISABLED ignores the pointer. A finger that became part
 *  of a pinch or a pan gives the button back its state from before the press and reports nothing.
 *  It comes up UP and active when it first reaches the stage. Abstract. */
class CoreButton : public CoreMC, public virtual IButton {
 public:
  /** Listens for presses; nothing when active already. Changes neither state nor frame. */
  void activate() override;
  /** Stops listening for presses and releases; nothing when inactive. */
  void deactivate() override;

  /** Nothing for the current state; else shows the state's frame, deactivates for DISABLED and
   *  activates for the others. Sends nothing. */
  void setState(const ButtonState& state) final;
  /** UP while the button has no state yet (see hasState). */
  const ButtonState& state() const final;
  bool hasState() const { return _state != nullptr; }
  bool isToggle() const final { return _isToggle; }
  void setIsToggle(bool toggle) { _isToggle = toggle; }

 protected:
  CoreButton();

  /** The base's, then setState(UP). */
  void initWithStage(platform::Event* event = nullptr) override;

  virtual void mousePressed(platform::MouseEvent& event);
  virtual void mouseReleased(platform::MouseEvent& event);

  bool _isToggle = false;

 private:
  void listenForRelease();
  void stopListeningForRelease();

  const ButtonState* _state = nullptr;
  const ButtonState* _stateBeforePress = &ButtonState::UP;
  EventListener _pressListener;
  EventListener _releaseListener;
};

}  // namespace gr::vop
