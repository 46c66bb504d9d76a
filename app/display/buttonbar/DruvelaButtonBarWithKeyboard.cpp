/*
 * Extends the bar with the on-screen keyboard and the unit indicator. On a touch screen
 * initWithStage() prepares the keyboard, buttonsForSWF() offers its button or closes it for each
 * module, and buttonAction() opens it. Without a touch screen the keyboard is neither prepared nor
 * offered.
 */
#include "app/display/buttonbar/DruvelaButtonBarWithKeyboard.h"

#include "app/display/keyboard/TavrinKeyboardProperties.h"
#include "book/consts/ButtonBarButtons.h"
#include "book/consts/CommonProps.h"
#include "book/interfaces/IExternalSWF.h"
#include "book/utils/AppPropsManager.h"
#include "core/display/keyboard/KeyboardManager.h"
#include "platform/display/Stage.h"

namespace tavrin {

using gr::vop::KeyboardManager;
using gr::vop::zerva::AppPropsManager;
using gr::vop::zerva::ButtonBarButtons;
using gr::vop::zerva::CommonProps;

DruvelaButtonBarWithKeyboard::DruvelaButtonBarWithKeyboard() {
  buttonsOrder.push_back(ButtonBarButtons::KEYBOARD);
  // The base constructor has already made the player, and show() reads defPos at each run, so
  // setting it here is enough.
  audioPlayer->defPos = {PLAYER_X, PLAYER_Y};
}

bool DruvelaButtonBarWithKeyboard::hasTouchscreen() {
  return AppPropsManager::getFlag(CommonProps::HAS_TOUCHSCREEN);
}

void DruvelaButtonBarWithKeyboard::initWithStage(platform::Event* event) {
  DruvelaButtonBar::initWithStage(event);
  if (!hasTouchscreen()) return;
  platform::Stage* stageNow = stage();
  if (!stageNow) return;
  const platform::Value heightProp = AppPropsManager::getProp(CommonProps::HEIGHT);
  // A missing or non-numeric height falls back to 768.
  const double height = heightProp.isNumeric() ? heightProp.toNumber() : DESIGN_HEIGHT;
  KeyboardManager::activate(stageNow->self<platform::Stage>(), height,
                            std::make_shared<TavrinKeyboardProperties>());
}

std::vector<int> DruvelaButtonBarWithKeyboard::buttonsForSWF(gr::vop::zerva::IExternalSWF& module) {
  std::vector<int> set = DruvelaButtonBar::buttonsForSWF(module);
  if (hasTouchscreen()) {
    if (AppPropsManager::isSet(module.getProp(CommonProps::KEYBOARD_ENABLED))) {
      set.push_back(ButtonBarButtons::KEYBOARD);
    } else {
      // Closes a keyboard that may still be open from the module before.
      KeyboardManager::setActivateKeyboard(false);
    }
  }
  return set;
}

std::vector<int> DruvelaButtonBarWithKeyboard::setupWithSWF(gr::vop::zerva::IExternalSWF& module) {
  std::vector<int> set = DruvelaButtonBar::setupWithSWF(module);
  // Searched for at each set-up until found, then kept.
  if (!unitIndicator) unitIndicator = getLastChildOfType<UnitIndicator>();
  // A module without a path passes an empty string.
  if (unitIndicator) unitIndicator->update(module.path().value_or(std::string()));
  return set;
}

void DruvelaButtonBarWithKeyboard::buttonAction(int id) {
  if (id == ButtonBarButtons::KEYBOARD) {
    KeyboardManager::setActivateKeyboard(true);
    return;
  }
  // Ids other than KEYBOARD, such as AUDIOPLAYER, are left to the base.
  DruvelaButtonBar::buttonAction(id);
}

}  // namespace tavrin
