#pragma once

#include <memory>
#include <vector>

#include "app/display/audioplayer/DruvelaAudioPlayer.h"
#include "app/display/buttonbar/SubMenuButton.h"
#include "book/display/buttonbar/ButtonBar.h"
#include "book/display/components/buttons/ButtonBarNaviButton.h"
#include "core/display/core/EventListener.h"

namespace tavrin {

/** The bar with the narration player and its button (AUDIOPLAYER), and the sub-menu: its first
 *  drawn SubMenuButton raises the bar from Y_DEFAULT to Y_SUBMENU and lowers it again, and its
 *  drawn ButtonBarNaviButton links open the modules of the props list "BUTTONBAR_PATHS" by index.
 *  The player is created with the bar (hidden, installed as AudioManager's player). */
class DruvelaButtonBar : public gr::vop::zerva::ButtonBar {
 public:
  static constexpr int Y_DEFAULT = 645;
  static constexpr int Y_SUBMENU = 565;
  static constexpr double SUBMENU_SECONDS = 0.4;
  static constexpr const char* PATHS_KEY = "BUTTONBAR_PATHS";
  static constexpr const char* PLAYER_CLASS = "tavrin.display.audioplayer.DruvelaAudioPlayer";

  DruvelaButtonBar();

  /** Flips the sub-menu: the bar tweens to Y_SUBMENU or back to Y_DEFAULT (exponential ease-out);
   *  the numbered buttons, and the player when active, are invisible while it is shown; the bar
   *  goes to the top of its parent's children. */
  void toggleSubMenu();

  bool isSubMenuVisible() const { return subMenuVisible; }
  const std::shared_ptr<SubMenuButton>& getSubMenuButton() const { return subMenuButton; }
  const std::vector<std::shared_ptr<gr::vop::zerva::ButtonBarNaviButton>>& getNaviButtons() const {
    return naviButtons;
  }
  const std::shared_ptr<DruvelaAudioPlayer>& getAudioPlayer() const { return audioPlayer; }

 protected:
  /** The base's ids, then AUDIOPLAYER when the module's "audio" is a list; the player then goes on
   *  top of the bar, else it is deactivated and taken out of the bar. */
  std::vector<int> buttonsForSWF(gr::vop::zerva::IExternalSWF& module) override;
  /** AUDIOPLAYER: the player deactivated when active, else activated. */
  void buttonAction(int id) override;
  /** The base's, then the sub-menu button and the links, listened to for "btnClicked". */
  void takeDrawnChildren() override;

  std::shared_ptr<DruvelaAudioPlayer> audioPlayer;

 private:
  void subMenuClicked();
  /** Link i: with an entry i in "BUTTONBAR_PATHS", loads that module and hides the sub-menu. */
  void naviClicked(int index);

  std::shared_ptr<SubMenuButton> subMenuButton;
  bool subMenuVisible = false;
  std::vector<std::shared_ptr<gr::vop::zerva::ButtonBarNaviButton>> naviButtons;
};

}  // namespace tavrin
