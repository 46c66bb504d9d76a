#pragma once

#include <functional>
#include <memory>

#include "platform/events/EventDispatcher.h"

namespace tavrin {

/** Waits for the page narration's first "startedPlaying". It registers beside every other waiter
 *  on the narration player, so any number of components can wait at once. */
class NarrationStartWatch {
 public:
  /** Listens to the narration player, if there is one; `started` runs once, at the first start,
   *  and never after the owner is gone. A watch already waiting is stopped first. */
  void start(const std::shared_ptr<const platform::Object>& owner, std::function<void()> started);
  /** Stops listening; nothing when not waiting. */
  void stop();

  bool isWaiting() const { return _id != 0; }

 private:
  std::weak_ptr<platform::EventDispatcher> _player;
  platform::ListenerId _id = 0;
};

}  // namespace tavrin
