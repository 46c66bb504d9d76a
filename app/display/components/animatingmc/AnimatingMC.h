#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "book/display/components/ControllerWithPH.h"
#include "core/display/behaviours/IAnimatable.h"
#include "core/display/behaviours/IAnimationBehaviour.h"
#include "platform/display/TimelineClip.h"
#include "platform/time/Loop.h"

namespace tavrin {

/** A placed animation: plays its first clip child from frame 2, once (pausing on the last frame) or
 *  in a loop, with pause, continue, stop, timed stops and callbacks on frames (by 0-based index,
 *  one per frame). Only one animating clip plays at a time (AnimatingMCManager). Without a clip
 *  child, or before its children are ready, the animation operations do nothing. */
class AnimatingMC : public gr::vop::zerva::ControllerWithPH, public virtual gr::vop::IAnimatable {
 public:
  /** The frame on which the animation starts and rests. */
  static constexpr int START_FRAME = 2;

  AnimatingMC();

  /** Stops the others, plays from frame 2; unless looping, pauses on the last frame. */
  void playAnimation(bool loop = false);
  /** Back to frame 2, stopped. */
  virtual void stopAnimation();
  /** Stops on the frame shown. */
  void pauseAnimation();
  /** Stops the others, plays on from the frame shown; unless looping, pauses on the last frame. */
  void continueAnimation(bool loop = false);
  void stopWhenAtFrame(int index);
  /** stopAnimation once after ms. Earlier timed calls still run, until reset or destroy. */
  void stopAfter(int ms);
  /** Replaces the frame's callback. */
  void addCallbackOnFrame(std::function<void()> callback, int index);
  void removeCallbacksOnFrame(int index);

  /** Cancels every pending timed call, clears the frame callbacks, back to frame 2 stopped, and
   *  resets the behaviour. */
  void reset();
  /** The base refresh, then reset. */
  void refresh() override;
  /** Clears the frame callbacks, cancels the timed calls, drops the clip and the behaviour,
   *  unregisters, then the base destroy. */
  void destroy() override;

  void animationInit() override;
  void animationTerminate() override;
  void setAnimationBehaviour(std::shared_ptr<gr::vop::IAnimationBehaviour> behaviour);

  int numFrames() const { return _numFrames; }
  bool isAnimating() const { return _isAnimating; }
  const std::shared_ptr<platform::TimelineClip>& mc() const { return _mc; }
  /** The last timed call started (of stopAfter or playSoundAfter). */
  platform::CallId timeoutID() const { return _timeoutID; }
  /** Whether any timed call is still waiting. */
  bool hasPendingCalls() const;

 protected:
  /** Takes the first clip child, shows frame 2 stopped, reads its frame count and registers. */
  void initWithComponents() override;
  void clearFrameScripts();
  /** Runs the method once after ms, remembered as timeoutID; cancelled by reset and destroy. */
  void callAfter(int ms, void (AnimatingMC::*method)());
  /** Attaches a method of this object to a frame, held weakly. */
  void attachToFrame(int index, void (AnimatingMC::*method)());
  void cancelPendingCalls();

  std::shared_ptr<platform::TimelineClip> _mc;
  std::shared_ptr<gr::vop::IAnimationBehaviour> _animation;
  platform::CallId _timeoutID;
  int _numFrames = 0;
  bool _isAnimating = false;

 private:
  std::vector<platform::CallId> _pendingCalls;
};

}  // namespace tavrin
