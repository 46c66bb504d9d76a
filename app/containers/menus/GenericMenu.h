#pragma once

#include <memory>
#include <string>
#include <vector>

#include "book/display/components/ControllerWithPH.h"
#include "platform/display/TimelineClip.h"
#include "platform/events/EventDispatcher.h"
#include "platform/time/Timer.h"

namespace tavrin {

/** The home menu: its buttons are the drawn clips among its adopted children. Once started they
 *  shrink to nothing and grow back one every 100 ms, in child order; a click on a grown button
 *  opens, below the shown module's folder, the entry of the paths list at the button's position. */
class GenericMenu : public gr::vop::zerva::ControllerWithPH {
 public:
  static constexpr double REVEAL_DELAY_MS = 100;
  static constexpr double GROW_SECONDS = 0.2;

  GenericMenu() = default;

  /** Reads the list of texts under the props key `propsKey` into paths; a key that holds no list
   *  gives no paths. */
  void setButtonPaths(const std::string& propsKey);

  /** Stops the reveal, the buttons' tweens and their click listeners, drops the lists, then the
   *  base destroy. */
  void destroy() override;

  const std::vector<std::shared_ptr<platform::TimelineClip>>& buttons() const { return _buttons; }
  const std::vector<std::string>& paths() const { return _paths; }
  /** The next button to reveal, from 0. */
  int index() const { return _index; }
  bool isRevealing() const { return _timer && _timer->running(); }
  /** Whether the button has been revealed and takes clicks. */
  bool isRevealed(const platform::DisplayObject* button) const;

 protected:
  /** Collects the buttons, shrinks them to scale 0 and starts the reveal; nothing to reveal
   *  without buttons. */
  void initWithComponents() override;

 private:
  void revealNext();
  void buttonClicked(const platform::DisplayObject* button);
  void stopTimer();

  struct Click {
    std::weak_ptr<platform::TimelineClip> button;
    platform::ListenerId id;
  };

  std::vector<std::shared_ptr<platform::TimelineClip>> _buttons;
  std::vector<std::string> _paths;
  int _index = 0;
  platform::TimerPtr _timer;
  platform::ListenerId _tickListener = 0;
  std::vector<Click> _clicks;
};

}  // namespace tavrin
