/*
 * Shows the stream through a VideoView child: playStream places and reveals it before opening the
 * source, closeStream only hides it, and a platform Error status becomes false for the base class.
 */
#include "core/display/video/RVideo.h"

namespace gr::vop {

void RVideo::initialize() {
  _video = std::make_shared<platform::VideoView>(platform::Rectangle{}, _stream);
  addChild(_video);
}

bool RVideo::playStream() {
  _video->setViewport(_viewport);
  _video->setVisible(true);
  return _video->open(*_source) != platform::VideoStatus::Error;
}

void RVideo::closeStream() {
  _video->setVisible(false);
}

void RVideo::deactivate() {
  // The view exists only after initialize has run, so deactivation before that must skip it.
  if (_video) {
    _video->setViewport({});
    _video->setVisible(false);
  }
  CoreVideo::deactivate();
}

void RVideo::destroy() {
  CoreVideo::destroy();
  _video.reset();
}

}  // namespace gr::vop
