#pragma once

#include "core/display/components/buttons/CoreButton.h"

namespace gr::vop::zerva {

/** The title bar's quit button: a drawn push button, "btnClicked" at the release. */
class QuitButton : public CoreButton {
 public:
  QuitButton();
};

}  // namespace gr::vop::zerva
