/*
 * Links the narration player, the sub-menu and the module links to the bar. For each module
 * buttonsForSWF() decides whether the player sits on the bar, and its button then switches it on
 * or off through buttonAction(). A link click builds a module path from the props and passes it to
 * NavigationManager. The player is made in the constructor, and the other methods use it without a
 * null check.
 */
#include "app/display/buttonbar/DruvelaButtonBar.h"

#include <string>

#include "book/consts/ButtonBarButtons.h"
#include "book/consts/CommonProps.h"
#include "book/interfaces/IExternalSWF.h"
#include "book/utils/AppPropsManager.h"
#include "book/utils/NavigationManager.h"
#include "core/display/components/buttons/ButtonEvent.h"
#include "platform/loader/ModuleDocument.h"
#include "platform/reflect/ClassSpace.h"
#include "platform/tween/Tweens.h"

namespace tavrin {

using gr::vop::zerva::AppPropsManager;
using gr::vop::zerva::ButtonBarButtons;
using gr::vop::zerva::CommonProps;

namespace {

/** The player with its drawing when its class is registered, else a bare one. */
std::shared_ptr<DruvelaAudioPlayer> makePlayer() {
  const auto& space = *platform::ClassSpace::application();
  if (space.find(DruvelaButtonBar::PLAYER_CLASS)) {
    auto made = std::dynamic_pointer_cast<DruvelaAudioPlayer>(
        platform::loader::createDisplayObject(space, DruvelaButtonBar::PLAYER_CLASS));
    // A registered class that yields some other type also ends at the bare player.
    if (made) return made;
  }
  return DruvelaAudioPlayer::create();
}

}  // namespace

DruvelaButtonBar::DruvelaButtonBar() {
  setY(Y_DEFAULT);
  buttonsOrder.push_back(ButtonBarButtons::AUDIOPLAYER);
  audioPlayer = makePlayer();
}

void DruvelaButtonBar::takeDrawnChildren() {
  ButtonBar::takeDrawnChildren();
  const platform::WeakObject owner(self<DruvelaButtonBar>());
  subMenuButton = getFirstChildOfType<SubMenuButton>();
  if (subMenuButton) {
    subMenuButton->addEventListener(gr::vop::ButtonEvent::CLICKED,
                                    gr::vop::EventListener(owner, [this] { subMenuClicked(); }));
  }
  collectChildrenToVector(naviButtons);
  for (std::size_t i = 0; i < naviButtons.size(); ++i) {
    // Captured by value, so each link keeps its own position: the third link passes 2.
    const int index = static_cast<int>(i);
    naviButtons[i]->addEventListener(gr::vop::ButtonEvent::CLICKED,
                                     gr::vop::EventListener(owner, [this, index] { naviClicked(index); }));
  }
}

std::vector<int> DruvelaButtonBar::buttonsForSWF(gr::vop::zerva::IExternalSWF& module) {
  std::vector<int> set = ButtonBar::buttonsForSWF(module);
  if (module.getProp(CommonProps::AUDIO).isList()) {
    set.push_back(ButtonBarButtons::AUDIOPLAYER);
    // A player already on the bar is only moved to the top, not added a second time.
    if (audioPlayer->parent() == this) {
      setChildIndex(audioPlayer.get(), numChildren() - 1);
    } else {
      addChild(audioPlayer);
    }
  } else {
    // Runs before the removal, also for an inactive player, so narration from the module before
    // does not play on.
    audioPlayer->deactivate();
    if (audioPlayer->parent() == this) removeChild(audioPlayer.get());
  }
  return set;
}

void DruvelaButtonBar::buttonAction(int id) {
  if (id != ButtonBarButtons::AUDIOPLAYER) return;
  if (audioPlayer->isActivated()) {
    audioPlayer->deactivate();
  } else {
    audioPlayer->activate();
  }
}

void DruvelaButtonBar::subMenuClicked() { toggleSubMenu(); }

void DruvelaButtonBar::toggleSubMenu() {
  ensureDrawnChildren();
  // Flipped first, since everything below reads the new state: opening targets y 565, 80 above the
  // default 645.
  subMenuVisible = !subMenuVisible;
  platform::Tweens::main().to(self<platform::DisplayObject>(), SUBMENU_SECONDS,
                              {.y = static_cast<double>(subMenuVisible ? Y_SUBMENU : Y_DEFAULT)});
  for (const auto& button : buttons) {
    // Buttons that are not display objects fail the cast and are skipped.
    if (auto* object = dynamic_cast<platform::DisplayObject*>(button.get())) object->setVisible(!subMenuVisible);
  }
  // An inactive player is left alone, or closing the sub-menu would make it visible.
  if (audioPlayer->isActivated()) audioPlayer->setVisible(!subMenuVisible);
  if (platform::Container* holder = parent()) holder->setChildIndex(this, holder->numChildren() - 1);
}

void DruvelaButtonBar::naviClicked(int index) {
  platform::Value paths = AppPropsManager::getProp(PATHS_KEY);
  // With three entries, index 2 passes and index 3 returns, leaving the sub-menu as it is. The
  // negative check precedes the cast, which would turn -1 into a huge number.
  if (!paths.isList() || index < 0 || static_cast<std::size_t>(index) >= paths.size()) return;
  const std::string entry = paths.asList()[index].toText();
  // Folder "modules", entry "u1" and name "main.swf" give "modules/u1/main.swf".
  const std::string path = AppPropsManager::getProp(CommonProps::EXTERNAL_SWF_FOLDER).toText() + "/" + entry + "/" +
                           AppPropsManager::getProp(CommonProps::DEFAULT_SWF_NAME).toText();
  gr::vop::zerva::NavigationManager::loadSWFWithPath(path);
  // toggleSubMenu() only flips, so without this check a closed sub-menu would open.
  if (subMenuVisible) toggleSubMenu();
}

}  // namespace tavrin
