#pragma once

#include <memory>
#include <vector>

#include "book/interfaces/IButtonBar.h"
#include "book/interfaces/IButtonBarButton.h"
#include "core/display/core/CoreMC.h"
#include "core/display/core/EventListener.h"

namespace gr::vop::zerva {

/** The strip of numbered buttons at the bottom of the design area. Its numbered buttons are its
 *  drawn IButtonBarButton children in child order; the button at position i of buttonsOrder has
 *  the id at position i (ButtonBarButtons). A button the bar listens to reports its press as
 *  ButtonBarEvent "buttonInteraction"; one it does not listen to stays silent. The bar never
 *  touches a button's own state. Abstract. */
class ButtonBar : public CoreMC, public virtual IButtonBar {
 public:
  /** Nothing for an id that is not in buttonsOrder. */
  void activateButtonWithID(int id) override;
  /** Nothing for an id that is not in buttonsOrder. */
  void deactivateButtonWithID(int id) override;
  void deactivateAllButtons() override;
  /** Activates exactly the buttons the module allows (see buttonsForSWF); returns their ids. */
  std::vector<int> setupWithSWF(IExternalSWF& module) override;
  void updateInternalNaviButtons(bool previousOn, bool nextOn) override;

  /** The numbered buttons in child order (empty until the drawing is there). */
  const std::vector<std::shared_ptr<IButtonBarButton>>& getButtons();
  const std::vector<int>& getButtonsOrder() const { return buttonsOrder; }
  /** The ids of the last set-up. */
  const std::vector<int>& getActiveButtons() const { return activeButtons; }

 protected:
  ButtonBar();

  /** The base's, then the drawn children are taken. */
  void initWithStage(platform::Event* event = nullptr) override;

  /** The ids a module allows, in the order they join: HOME unless "homeDisabled", BACK unless
   *  "backDisabled", PREV with a previous module, NEXT with a next one, REFRESH unless
   *  "refreshDisabled", INT_PREV and INT_NEXT with more than one page. Subclasses append theirs. */
  virtual std::vector<int> buttonsForSWF(IExternalSWF& module);
  /** Runs for a reported press before the report goes out; nothing here. */
  virtual void buttonAction(int id);
  /** Takes the numbered buttons from the drawing; subclasses take theirs after calling this. Runs
   *  once, as soon as the drawing is there. */
  virtual void takeDrawnChildren();
  /** takeDrawnChildren unless done already or there is no drawing yet. */
  void ensureDrawnChildren();

  /** Listens to the button at the position and animates it in; nothing past the drawn buttons. */
  void activateButton(int position);
  /** Stops listening to it and animates it out; nothing past the drawn buttons. */
  void deactivateButton(int position);
  /** Every position of buttonsOrder: activated when its id is in the set, else deactivated. */
  void setActiveButtons(const std::vector<int>& set);
  /** The position of the id in buttonsOrder, or -1. */
  int positionOf(int id) const;

  std::vector<std::shared_ptr<IButtonBarButton>> buttons;
  std::vector<int> buttonsOrder;
  std::vector<int> activeButtons;

 private:
  void buttonReleased(int position);
  /** "btnPressed" for a toggle, "btnClicked" otherwise. */
  static const char* reportTypeOf(const IButtonBarButton& button);

  std::vector<EventListener> _buttonListeners;
  bool _drawnChildrenTaken = false;
};

}  // namespace gr::vop::zerva
