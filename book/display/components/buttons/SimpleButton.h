#pragma once

#include "book/display/components/ComponentWithPH.h"
#include "core/display/core/EventListener.h"
#include "platform/display/MouseEvent.h"

namespace gr::vop::zerva {

/** A click-only placed button: no states, "btnClicked" at every click, active from construction.
 *  Its drawn children take no pointer events. */
class SimpleButton : public ComponentWithPH {
 public:
  SimpleButton();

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
