#pragma once

#include "book/display/components/ControllerWithPH.h"
#include "core/display/core/EventListener.h"
#include "platform/display/MouseEvent.h"

namespace gr::vop::zerva {

/** A click-only placed controller that adopts its placeholder's children: "btnClicked" at every
 *  click on it or on its children, active from construction. */
class ButtonWithContent : public ControllerWithPH {
 public:
  ButtonWithContent();

  /** Listens for clicks; nothing when active already. */
  void activate() override;
  /** Stops listening for clicks; nothing when inactive. */
  void deactivate() override;

 protected:
  /** Sends "btnClicked"; subclasses act first, then call it. */
  virtual void mouseClick(platform::MouseEvent& event);

 private:
  EventListener _clickListener;
};

}  // namespace gr::vop::zerva
