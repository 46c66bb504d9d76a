#pragma once

#include "core/display/core/CoreMC.h"

namespace gr::vop::zerva {

/** The base of drawn page clips: it hides its first child that is a timeline clip, and when it
 *  leaves the stage it destroys itself with all its contents, the components placed in it
 *  included. */
class Page : public CoreMC {
 public:
  Page();

 protected:
  void childAdded(platform::DisplayObject& child) override;

 private:
  bool _firstClipHidden = false;
};

}  // namespace gr::vop::zerva
