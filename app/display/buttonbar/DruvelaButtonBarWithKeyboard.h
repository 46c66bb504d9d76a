#pragma once

#include <memory>
#include <vector>

#include "app/display/buttonbar/DruvelaButtonBar.h"
#include "app/display/buttonbar/UnitIndicator.h"

namespace tavrin {

/** The bar the application uses: adds the keyboard button (KEYBOARD), shows the narration player
 *  at (PLAYER_X, PLAYER_Y), starts the on-screen keyboard on touch screens when it reaches the
 *  stage, and shows the module's unit and activity in its last drawn UnitIndicator. */
class DruvelaButtonBarWithKeyboard : public DruvelaButtonBar {
 public:
  /** Where the narration player stands in this bar when shown. */
  static constexpr double PLAYER_X = 535;
  static constexpr double PLAYER_Y = -65;
  /** Where the keyboard waits when the props give no "HEIGHT". */
  static constexpr double DESIGN_HEIGHT = 768;

  DruvelaButtonBarWithKeyboard();

  /** The base's set-up, then the unit indicator shows the module's path. */
  std::vector<int> setupWithSWF(gr::vop::zerva::IExternalSWF& module) override;

  /** Null until the first set-up. */
  const std::shared_ptr<UnitIndicator>& getUnitIndicator() const { return unitIndicator; }

 protected:
  /** The base's, then on a touch screen the keyboard with this application's layout waits below
   *  the design area (props "HEIGHT"). */
  void initWithStage(platform::Event* event = nullptr) override;
  /** The base's ids; on a touch screen KEYBOARD joins them when the module's "keyboardEnabled" is
   *  set, otherwise the keyboard is hidden. */
  std::vector<int> buttonsForSWF(gr::vop::zerva::IExternalSWF& module) override;
  /** KEYBOARD shows the keyboard; the others as the base. */
  void buttonAction(int id) override;

 private:
  static bool hasTouchscreen();

  std::shared_ptr<UnitIndicator> unitIndicator;
};

}  // namespace tavrin
