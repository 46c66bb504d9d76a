#pragma once

#include <memory>
#include <vector>

#include "book/display/components/ControllerWithPH.h"
#include "book/interfaces/INavigationButton.h"
#include "platform/events/Event.h"
#include "platform/time/Timer.h"

namespace gr::vop::zerva {

/** A placed menu of navigation buttons: once started it gives each button its path, reveals one
 *  button every 200 ms in child order, and opens the path of a revealed button when it is clicked.
 *  This base gives no paths and reveals nothing; subclasses do both in setButtonPaths. */
class NavigationMenu : public ControllerWithPH {
 public:
  static constexpr double REVEAL_DELAY_MS = 200;

  NavigationMenu() = default;

  /** Stops the reveal and stops listening to the buttons, then the base destroy. */
  void destroy() override;

  const std::vector<std::shared_ptr<INavigationButton>>& buttons() const { return _buttons; }
  /** The next button to reveal, from 0. */
  int index() const { return _index; }
  bool isRevealing() const { return _timer && _timer->running(); }

 protected:
  /** Collects the buttons (the children that are navigation buttons, in child order), then
   *  setButtonPaths. */
  void initWithComponents() override;
  /** Gives each button its path, then starts the reveal; the base gives none and starts nothing. */
  virtual void setButtonPaths();
  /** Starts the 200 ms reveal; nothing without buttons. */
  void startButtonsAnimation();
  /** Reveals the button at index: it starts sending its clicks here and animates in. */
  void animateButton();
  /** Opens the clicked button's path; a button without a path does nothing. */
  void buttonClicked(platform::Event& event);

  std::vector<std::shared_ptr<INavigationButton>> _buttons;
  int _index = 0;

 private:
  void stopTimer();

  platform::TimerPtr _timer;
  platform::ListenerId _tickListener = 0;
};

}  // namespace gr::vop::zerva
