#pragma once

#include "core/display/video/CoreVideo.h"
#include "platform/video/VideoView.h"

namespace gr::vop {

/** The player that shows the video as an object of the display tree, its only child. */
class RVideo : public CoreVideo {
 public:
  RVideo() = default;

  void deactivate() override;
  void destroy() override;

  /** Null until the player first reached the stage. */
  const platform::VideoViewPtr& video() const { return _video; }

 protected:
  void initialize() override;
  bool playStream() override;
  void closeStream() override;

 private:
  platform::VideoViewPtr _video;
};

}  // namespace gr::vop
