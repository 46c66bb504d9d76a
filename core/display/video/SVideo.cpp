/*
 * Plays the stream without any view: playStream opens the source on the stream itself, and a frame
 * listener drives it by the main loop's clock. The plane viewport is emptied again on close and
 * deactivation.
 */
#include "core/display/video/SVideo.h"

#include "platform/time/Loop.h"

namespace gr::vop {

void SVideo::initialize() {
  _frameListener = platform::EventDispatcher::addEventListener(
      platform::Event::ENTER_FRAME, self<const platform::Object>(), [this](platform::Event&) {
    // The base releases the stream in destroy, so a frame may find none.
    if (_stream) _stream->update(platform::Loop::main().now());
  });
}

bool SVideo::playStream() {
  _planeViewport = _viewport;
  return _stream->open(*_source) != platform::VideoStatus::Error;
}

void SVideo::closeStream() { _planeViewport = {}; }

void SVideo::deactivate() {
  _planeViewport = {};
  CoreVideo::deactivate();
}

}  // namespace gr::vop
