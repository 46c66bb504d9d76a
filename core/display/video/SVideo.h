#pragma once

#include "core/display/video/CoreVideo.h"

namespace gr::vop {

/** The player for a hardware video plane drawn behind the display tree. The platform offers no
 *  such plane, so the service never chooses it; it keeps the plane's viewport and plays the stream
 *  on the loop's clock so that its sound and end still come. */
class SVideo : public CoreVideo {
 public:
  SVideo() = default;

  void deactivate() override;

  /** The viewport the plane would show; the empty rectangle when nothing plays. */
  const platform::Rectangle& planeViewport() const { return _planeViewport; }

 protected:
  void initialize() override;
  bool playStream() override;
  void closeStream() override;

 private:
  platform::Rectangle _planeViewport;
  platform::ListenerId _frameListener = 0;
};

}  // namespace gr::vop
