/*
 * Switches a bar's drawn buttons on and off and reports their use as a ButtonBarEvent. Ids become
 * positions through buttonsOrder, and one position indexes buttonsOrder, buttons and
 * _buttonListeners alike. The drawn children are collected once, by whichever comes first of the
 * frame script, the stage initialisation or a public call that needs them.
 */
#include "book/display/buttonbar/ButtonBar.h"

#include <algorithm>

#include "book/consts/ButtonBarButtons.h"
#include "book/consts/CommonProps.h"
#include "book/events/ButtonBarEvent.h"
#include "book/interfaces/IExternalSWF.h"
#include "book/utils/AppPropsManager.h"
#include "core/display/components/buttons/ButtonEvent.h"
#include "core/enum/ButtonState.h"

namespace gr::vop::zerva {

ButtonBar::ButtonBar() {
  // Must follow the child order of the drawing: REFRESH is entry 4 here, so it controls the fifth
  // button found.
  buttonsOrder = {ButtonBarButtons::HOME,    ButtonBarButtons::BACK,     ButtonBarButtons::PREV,
                  ButtonBarButtons::NEXT,    ButtonBarButtons::REFRESH,  ButtonBarButtons::INT_PREV,
                  ButtonBarButtons::INT_NEXT};
  // The drawing arrives after construction: the children are taken when frame 1 has been built.
  addFrameScript(0, [this] { ensureDrawnChildren(); });
}

void ButtonBar::initWithStage(platform::Event* event) {
  CoreMC::initWithStage(event);
  ensureDrawnChildren();
}

void ButtonBar::ensureDrawnChildren() {
  // With neither a timeline nor children the drawing has not arrived; the flag stays unset so that
  // a later call tries again.
  if (_drawnChildrenTaken || (!timeline() && numChildren() == 0)) return;
  _drawnChildrenTaken = true;
  takeDrawnChildren();
}

void ButtonBar::takeDrawnChildren() {
  collectChildrenToVector(buttons);
  for (std::size_t position = 0; position < buttons.size(); ++position) {
    const int p = static_cast<int>(position);
    // One listener is kept per button because removing it takes the same object that was added.
    // The position is captured by value, so each listener keeps its own.
    _buttonListeners.emplace_back(platform::WeakObject(self<ButtonBar>()), [this, p] { buttonReleased(p); });
  }
}

const std::vector<std::shared_ptr<IButtonBarButton>>& ButtonBar::getButtons() {
  ensureDrawnChildren();
  return buttons;
}

void ButtonBar::activateButtonWithID(int id) {
  ensureDrawnChildren();
  const int position = positionOf(id);
  if (position >= 0) activateButton(position);
}

void ButtonBar::deactivateButtonWithID(int id) {
  ensureDrawnChildren();
  const int position = positionOf(id);
  if (position >= 0) deactivateButton(position);
}

void ButtonBar::deactivateAllButtons() {
  ensureDrawnChildren();
  // Goes by the buttons found rather than by buttonsOrder, so drawn buttons without an id are
  // switched off too.
  for (std::size_t position = 0; position < buttons.size(); ++position) deactivateButton(static_cast<int>(position));
}

std::vector<int> ButtonBar::setupWithSWF(IExternalSWF& module) {
  ensureDrawnChildren();
  std::vector<int> set = buttonsForSWF(module);
  setActiveButtons(set);
  return set;
}

void ButtonBar::updateInternalNaviButtons(bool previousOn, bool nextOn) {
  if (previousOn) {
    activateButtonWithID(ButtonBarButtons::INT_PREV);
  } else {
    deactivateButtonWithID(ButtonBarButtons::INT_PREV);
  }
  if (nextOn) {
    activateButtonWithID(ButtonBarButtons::INT_NEXT);
  } else {
    deactivateButtonWithID(ButtonBarButtons::INT_NEXT);
  }
}

// Home, back and refresh are on unless the module disables them; the others need a path or more
// than one page. A one-page module with only a next path and nothing disabled gives HOME, BACK,
// NEXT, REFRESH.
std::vector<int> ButtonBar::buttonsForSWF(IExternalSWF& module) {
  std::vector<int> set;
  if (!AppPropsManager::isSet(module.getProp(CommonProps::HOME_DISABLED))) set.push_back(ButtonBarButtons::HOME);
  if (!AppPropsManager::isSet(module.getProp(CommonProps::BACK_DISABLED))) set.push_back(ButtonBarButtons::BACK);
  if (module.pathToPrevious()) set.push_back(ButtonBarButtons::PREV);
  if (module.pathToNext()) set.push_back(ButtonBarButtons::NEXT);
  if (!AppPropsManager::isSet(module.getProp(CommonProps::REFRESH_DISABLED))) set.push_back(ButtonBarButtons::REFRESH);
  if (module.numPages() > 1) {
    set.push_back(ButtonBarButtons::INT_PREV);
    set.push_back(ButtonBarButtons::INT_NEXT);
  }
  return set;
}

// Does nothing here; buttonReleased calls it with the id before it dispatches the event.
void ButtonBar::buttonAction(int) {}

void ButtonBar::setActiveButtons(const std::vector<int>& set) {
  activeButtons = set;
  // Walks the whole order, not just the set, so that buttons left on by the previous module are
  // switched off.
  for (std::size_t position = 0; position < buttonsOrder.size(); ++position) {
    const bool on = std::find(set.begin(), set.end(), buttonsOrder[position]) != set.end();
    if (on) {
      activateButton(static_cast<int>(position));
    } else {
      deactivateButton(static_cast<int>(position));
    }
  }
}

int ButtonBar::positionOf(int id) const {
  auto it = std::find(buttonsOrder.begin(), buttonsOrder.end(), id);
  return it == buttonsOrder.end() ? -1 : static_cast<int>(it - buttonsOrder.begin());
}

// Used both to add and to remove a listener, so a button's isToggle must answer the same at both
// times or the listener stays attached.
const char* ButtonBar::reportTypeOf(const IButtonBarButton& button) {
  return button.isToggle() ? ButtonEvent::PRESSED : ButtonEvent::CLICKED;
}

void ButtonBar::activateButton(int position) {
  // A bar may draw fewer buttons than buttonsOrder lists; positions without a button are skipped.
  if (position < 0 || position >= static_cast<int>(buttons.size())) return;
  const auto& button = buttons[position];
  if (auto* clip = dynamic_cast<CoreMC*>(button.get())) {
    clip->addEventListener(reportTypeOf(*button), _buttonListeners[position]);
  }
  button->animationInit();
}

void ButtonBar::deactivateButton(int position) {
  if (position < 0 || position >= static_cast<int>(buttons.size())) return;
  const auto& button = buttons[position];
  if (auto* clip = dynamic_cast<CoreMC*>(button.get())) {
    clip->removeEventListener(reportTypeOf(*button), _buttonListeners[position]);
  }
  button->animationTerminate();
}

// Also runs for toggles, on their press. A button beyond buttonsOrder has no id and reports
// nothing.
void ButtonBar::buttonReleased(int position) {
  if (position >= static_cast<int>(buttonsOrder.size())) return;
  const int id = buttonsOrder[position];
  buttonAction(id);
  // Read after buttonAction, so the event carries whatever state that call left the button in.
  const bool isDown = buttons[position]->state() == ButtonState::DOWN;
  ButtonBarEvent event(id, isDown);
  dispatchEvent(event);
}

}  // namespace gr::vop::zerva
