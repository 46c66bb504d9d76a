#pragma once

#include <string>

#include "core/display/core/CoreMC.h"
#include "core/display/core/EventListener.h"
#include "platform/display/MouseEvent.h"
#include "platform/time/Timer.h"

namespace gr::vop {

/** The base of the keys: a clip whose frame 1 is the key at rest and frame 2 the key held down.
 *  While active, a press types at once (KEY_PRESSED with the key's ID), then after 400 ms and
 *  every 100 ms after that until the release, over the key or outside it. Never placed itself. */
class Key : public CoreMC {
 public:
  ~Key() override;

  /** Reacts to presses and shows the hand cursor; nothing when active already. */
  void activate() override;
  /** Stops reacting to presses, drops a pending release and stops a running repeat. */
  void deactivate() override;
  /** A key destroyed while held stops its repeat first: it types no more. */
  void destroy() override;

  bool isHeld() const { return _held; }
  static constexpr double REPEAT_DELAY_MS = 300;
  static constexpr double REPEAT_INTERVAL_MS = 100;

 protected:
  /** A key whose frames come from its linked drawing (rest on frame 1, held on frame 2). */
  Key();
  /** Draws a rounded key of the given size in code; with a caption it also gets a label field. */
  Key(double width, double height, const std::string& caption);

  /** The base's; then a key not held rests on frame 1 (a drawn clip plays when it is made). */
  void initWithStage(platform::Event* event = nullptr) override;
  /** Frame and label follow the held state. */
  virtual void showHeld(bool held);

  int _ID = 0;
  platform::TimerPtr _delayTimer;
  platform::TimerPtr _repeatTimer;

 private:
  void pressed(platform::MouseEvent& event);
  void released(platform::MouseEvent& event);
  void release();
  void delayElapsed();
  void send();

  bool _held = false;
  EventListener _pressListener;
  EventListener _releaseListener;
  platform::ListenerId _delayId = 0;
  platform::ListenerId _repeatId = 0;
};

}  // namespace gr::vop
