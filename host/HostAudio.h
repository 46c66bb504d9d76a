#pragma once

namespace platform::host {

/** The hosts' seam for sound. This base plays nothing and is what both hosts use today. The mixer
 *  plugs in by overriding both calls: headless, over platform/sound's SilentAudioDevice (advance
 *  its channels by the virtual clock's moves, so positions move and sounds end); in the window,
 *  over SdlAudioDevice (pause and resume SDL's output). */
class HostAudio {
 public:
  virtual ~HostAudio() = default;

  /** The host's clock reached nowMs. */
  virtual void advanceTo(double nowMs) { (void)nowMs; }
  /** The application went to the background (true) or came back (false). */
  virtual void setPaused(bool paused) { (void)paused; }
};

}  // namespace platform::host
