/*
 * Puts the stream's bitmap into a child picture and, while on the stage, drives the stream from
 * enter-frame events. Opening, resizing and updating all end in showStreamPicture, which compares
 * the bitmap and its revision with those last shown and passes on only a change.
 */
#include "platform/video/VideoView.h"

#include <cmath>

#include "platform/time/Loop.h"

namespace platform {

VideoView::VideoView(Rectangle viewport, VideoStreamPtr stream)
    : _stream(stream ? std::move(stream) : std::make_shared<VideoStream>()),
      _picture(std::make_shared<Bitmap>(nullptr, true)) {
  addChild(_picture);
  setViewport(viewport);
  addEventListener(Event::ADDED_TO_STAGE, [this](Event&) { followLoop(true); });
  addEventListener(Event::REMOVED_FROM_STAGE, [this](Event&) { followLoop(false); });
}

VideoStatus VideoView::open(const std::string& path) {
  VideoStatus status = _stream->open(path, int(std::lround(_viewport.width)), int(std::lround(_viewport.height)));
  showStreamPicture();
  return status;
}

void VideoView::setViewport(const Rectangle& viewport) {
  _viewport = viewport;
  setX(viewport.x);
  setY(viewport.y);
  // Without a bitmap there is nothing to rescale; open passes the viewport's size itself.
  if (_stream->bitmapData()) _stream->setFitSize(int(std::lround(viewport.width)), int(std::lround(viewport.height)));
  showStreamPicture();
}

void VideoView::update(double nowMs) {
  auto keepAlive = weak_from_this().lock();  // a "complete" listener may drop the view
  _stream->update(nowMs);
  showStreamPicture();
}

void VideoView::followLoop(bool follow) {
  // The listener id doubles as the flag, 0 meaning none, so a repeated call cannot add a second
  // listener and run the stream twice a frame.
  if (follow == bool(_frameListener)) return;
  if (follow) {
    _frameListener = addEventListener(Event::ENTER_FRAME, [this](Event&) { update(Loop::main().now()); });
  } else {
    removeEventListener(Event::ENTER_FRAME, _frameListener);
    _frameListener = 0;
  }
}

void VideoView::showStreamPicture() {
  const BitmapDataPtr& data = _stream->bitmapData();
  if (data != _picture->bitmapData()) {
    // A new bitmap object is handed over; new content in the same object needs only invalidate.
    _picture->setBitmapData(data);
  } else if (data && data->revision() != _shownRevision) {
    _picture->invalidate();
  }
  _shownRevision = data ? data->revision() : 0;
  if (!data) return;
  // Rounded down to whole units: a 225 wide picture in a 300 wide viewport stands at 37, not 37.5.
  _picture->setX(std::floor((_viewport.width - data->width()) / 2));
  _picture->setY(std::floor((_viewport.height - data->height()) / 2));
}

}  // namespace platform
