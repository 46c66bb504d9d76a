#pragma once

#include "core/display/components/buttons/CoreButton.h"

namespace tavrin {

/** The push button that raises and lowers the bar's sub-menu ("btnClicked" at the release). With
 *  the application props "BUTTONBAR_SUBMENU_DISABLED" set it stays on its UP frame and ignores the
 *  pointer. */
class SubMenuButton : public gr::vop::CoreButton {
 public:
  static constexpr const char* SUBMENU_DISABLED_KEY = "BUTTONBAR_SUBMENU_DISABLED";

  SubMenuButton();

 protected:
  /** Up and active as any push button; then deactivated when the props disable the sub-menu. */
  void initWithStage(platform::Event* event = nullptr) override;
};

}  // namespace tavrin
