#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/display/Container.h"
#include "platform/display/Timeline.h"

namespace platform {

/** A container with numbered frames (from 1). Each drawn element lives on a span of frames and
 *  stays the same instance while the clip moves within its span; children added by code stay
 *  on every frame. Going back to an earlier frame passes through frame 1: whatever frame 1 does not
 *  hold is made anew. A playing clip on the stage advances one frame per stage frame and loops. */
class TimelineClip : public Container {
 public:
  TimelineClip();
  ~TimelineClip() override;

  /** Gives the clip its frames and builds frame 1 (its script runs with the next flush). */
  void setTimeline(TimelinePtr timeline);
  const TimelinePtr& timeline() const { return _timeline; }

  int currentFrame() const { return _currentFrame; }
  int totalFrames() const;
  bool isPlaying() const { return _playing; }

  void play() { _playing = true; }
  void stop() { _playing = false; }
  /** Frames outside 1..totalFrames are clamped. */
  void gotoAndStop(int frame);
  void gotoAndPlay(int frame);
  void nextFrame();
  void prevFrame();

  /** Sets the script of a frame by 0-based index, run each time that frame shows; a second
   *  script for the same frame replaces the first; an empty function removes it. */
  void addFrameScript(int frameIndex, std::function<void()> script);

  /** Advances a playing clip by one frame; called by the stage once per frame. */
  void advance();

  /** Runs the frame scripts of every clip that has shown a new frame since the last flush,
   *  in the order the frames were shown. */
  static void flushFrameScripts();

 private:
  void showFrame(int frame);
  void placeElements(int frame);
  /** Whether the drawn instances among the children stand in the order of their elements. */
  bool drawnInDepthOrder() const;
  /** The index of a child at or after `from`, or -1. */
  int childIndexFrom(const DisplayObject* child, int from) const;
  /** Where an entering element goes: above every drawn child below it in depth, beneath any above. */
  int depthIndex(std::size_t element) const;
  void queueScript();

  struct Slot {
    std::shared_ptr<DisplayObject> instance;  // null while absent
  };
  TimelinePtr _timeline;
  std::vector<Slot> _slots;
  std::map<int, std::function<void()>> _scripts;
  int _currentFrame = 1;
  bool _playing = false;
};

using TimelineClipPtr = std::shared_ptr<TimelineClip>;

}  // namespace platform
