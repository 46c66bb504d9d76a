#pragma once

#include <string>

#include "book/containers/menus/NavigationButton.h"

namespace tavrin {

/** A navigation button with a label: its first text field shows the path it was given, or for a
 *  review path only the part between its first two hyphens. It grows in from nothing to the scale
 *  it had when it was made. */
class GamesMenuButton : public gr::vop::zerva::NavigationButton {
 public:
  GamesMenuButton();

  /** Shows the label, then the path rule of the base. */
  void setPathToNavigate(const std::string& path, bool isRelative = true) override;

  void animationInit() override;

  /** The label for a path: the text between the first "-" and the next (or the end) when it
   *  contains "Review" and a "-", otherwise the whole path. */
  static std::string labelFor(const std::string& path);

 protected:
  void initWithStage(platform::Event* event = nullptr) override;

 private:
  void bindAnimation();

  bool _animationBound = false;
};

}  // namespace tavrin
