#pragma once

#include <memory>

#include "app/display/audioplayer/AudioPlayerHandle.h"
#include "app/display/audioplayer/AudioPlayerProgressBar.h"
#include "core/display/core/CoreMC.h"
#include "platform/display/Shape.h"

namespace tavrin {

/** The narration's progress track: a guide shape from x 0 whose width is the track length, the
 *  played bar and the draggable handle. Sends "progressUpdated" when a drag of the handle ends. */
class AudioPlayerProgressControl : public gr::vop::CoreMC {
 public:
  AudioPlayerProgressControl();

  /** Arms the handle and listens to its drags. */
  void activate() override;
  /** Disarms the handle; a drag under way ends without "progressUpdated". */
  void deactivate() override;
  /** Ends a drag under way as well. */
  void destroy() override;

  /** Places the handle and the bar for a position in ms; at the start while the duration is 0. */
  void setProgress(double position);
  /** The narration's length in ms, the fraction cut. */
  void setDuration(double duration);
  /** Stops a drag under way without "progressUpdated"; the handle goes back to rest. */
  void cancelDrag();

  double progress() const { return _progress; }
  int duration() const { return _duration; }
  bool isDragging() const { return _dragging; }
  /** The guide shape's width, 0 without one. */
  double trackLength() const;
  const std::shared_ptr<AudioPlayerHandle>& handle() const { return _handle; }

 protected:
  void initWithStage(platform::Event* event = nullptr) override;

 private:
  /** Finds the drawn parts once they are there and puts them at the start. */
  void takeParts();
  void place(double x);
  void dragStarted();
  void dragEnded();
  void dragFrame();

  std::shared_ptr<AudioPlayerHandle> _handle;
  std::shared_ptr<AudioPlayerProgressBar> _progressBar;
  std::shared_ptr<platform::Shape> _guideBar;
  double _progress = 0;
  int _duration = 0;
  bool _dragging = false;
};

}  // namespace tavrin
