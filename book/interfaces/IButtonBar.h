#pragma once

#include <vector>

#include "book/interfaces/ILibraryComponent.h"

namespace gr::vop::zerva {

class IExternalSWF;

/** The button bar, as the shell drives it; it reports presses with ButtonBarEvent. Button ids are
 *  those of ButtonBarButtons. */
class IButtonBar : public virtual ILibraryComponent {
 public:
  /** The button starts reacting and animates in. */
  virtual void activateButtonWithID(int id) = 0;
  /** The button stops reacting and animates out. */
  virtual void deactivateButtonWithID(int id) = 0;
  virtual void deactivateAllButtons() = 0;
  /** Turns on the buttons the module allows and off all others; returns the ids turned on. */
  virtual std::vector<int> setupWithSWF(IExternalSWF& module) = 0;
  /** INT_PREV on or off by the first flag, INT_NEXT by the second. */
  virtual void updateInternalNaviButtons(bool previousOn, bool nextOn) = 0;
};

}  // namespace gr::vop::zerva
