#pragma once

#include <memory>

#include "book/containers/menus/NavigationMenu.h"
#include "platform/display/Shape.h"

namespace tavrin {

/** A navigation menu whose button k leads to the folder "Activity k+1" beside the shown module;
 *  once its reveal has started it is outlined in props "COLOR" at the size of its first child. */
class LessonMenu : public gr::vop::zerva::NavigationMenu {
 public:
  static constexpr const char* FOLDER_PREFIX = "Activity ";
  static constexpr int BORDER_THICKNESS = 1;

  LessonMenu() = default;

  /** The outline on top of the children; null before the reveal has started. */
  const std::shared_ptr<platform::Shape>& border() const { return _border; }

 protected:
  void setButtonPaths() override;

 private:
  std::shared_ptr<platform::Shape> _border;
};

}  // namespace tavrin
