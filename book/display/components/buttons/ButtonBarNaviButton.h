#pragma once

#include "core/display/components/buttons/CoreButton.h"

namespace gr::vop::zerva {

/** A link of the button bar's sub-menu (no numbered bar button): a drawn push button, "btnClicked" at the release. */
class ButtonBarNaviButton : public CoreButton {
 public:
  ButtonBarNaviButton();
};

}  // namespace gr::vop::zerva
