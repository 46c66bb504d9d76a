#pragma once

#include "core/display/core/CoreMC.h"
#include "platform/events/Event.h"

namespace tavrin {

/** The draggable handle of the progress track: frame 1 at rest, frame 2 held. It tells its control
 *  the start of a drag (a press) and its end (the release, over it or outside it). */
class AudioPlayerHandle : public gr::vop::CoreMC {
 public:
  static constexpr const char* DRAG_STARTED = "handleDragStarted";
  static constexpr const char* DRAG_ENDED = "handleDragEnded";
  static constexpr double SCALE_HELD = 1.5;
  static constexpr double SCALE_SECONDS = 0.3;

  AudioPlayerHandle();

  /** Hand cursor, listens for a press. */
  void activate() override;
  /** Stops listening for press and release; a drag under way is left to its control. */
  void deactivate() override;
  /** Stops its scale tween as well. */
  void destroy() override;

  /** Back at rest (frame 1, scale 1, waiting for a press when active) without any signal. */
  void rest();

  bool isHeld() const { return _held; }

 private:
  void pressed();
  void released();

  gr::vop::EventListener _pressListener;
  gr::vop::EventListener _releaseListener;
  bool _held = false;
};

}  // namespace tavrin
