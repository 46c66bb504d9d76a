#pragma once

#include "book/containers/menus/NavigationMenu.h"

namespace tavrin {

/** A navigation menu whose button k leads to the folder "Part k+1" beside the shown module. */
class UnitMenu : public gr::vop::zerva::NavigationMenu {
 public:
  static constexpr const char* FOLDER_PREFIX = "Part ";

  UnitMenu() = default;

 protected:
  void setButtonPaths() override;
};

}  // namespace tavrin
