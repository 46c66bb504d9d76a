#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/video/VideoStream.h"

namespace platform {

/** Shows a video stream in a viewport rectangle of its parent's space: the view stands at the
 *  viewport's corner and the picture, scaled with its aspect kept to fit, is centred in it. What
 *  the picture leaves of the viewport stays empty. While on the stage the view moves its stream on
 *  at every enter-frame by the main loop's clock. */
class VideoView : public Container {
 public:
  explicit VideoView(Rectangle viewport = {}, VideoStreamPtr stream = nullptr);

  /** Opens the file in the stream, fitted to the viewport. */
  VideoStatus open(const std::string& path);
  void setViewport(const Rectangle& viewport);
  /** Moves the stream on (see VideoStream::update) and shows its newest picture. */
  void update(double nowMs);

  const Rectangle& viewport() const { return _viewport; }
  VideoStream& stream() const { return *_stream; }
  const BitmapPtr& picture() const { return _picture; }

 private:
  void showStreamPicture();
  void followLoop(bool follow);

  VideoStreamPtr _stream;
  BitmapPtr _picture;
  Rectangle _viewport;
  std::uint64_t _shownRevision = 0;
  ListenerId _frameListener = 0;
};

using VideoViewPtr = std::shared_ptr<VideoView>;

}  // namespace platform
