/*
 * Drives one video stream through the states given to setState. The stream is made when the object
 * is first initialised with a stage and is reused from then on; changing state also needs a source
 * and activation. Playing after a pause just resumes, while playing from another state opens the
 * source and connects a new mixer channel. When the stream completes, it is either played again or
 * FINISHED is dispatched.
 */
#include "core/display/video/CoreVideo.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "core/display/video/VidEvent.h"
#include "core/utils/log.h"
#include "platform/video/VideoSound.h"

namespace gr::vop {

// The callbacks capture this, so they must come off the stream, which others may still hold.
CoreVideo::~CoreVideo() { listenToStatus(false); }

void CoreVideo::initWithStage(platform::Event* event) {
  CoreMC::initWithStage(event);
  // The stream is made once, but INITIALIZED goes out on each call.
  if (!_isInited) {
    _stream = std::make_shared<platform::VideoStream>();
    initialize();
    _volume = 1;
    _isInited = true;
  }
  dispatchEvent(VidEvent(VidEvent::INITIALIZED));
}

// The address of the argument is kept as the state, so pass one of the lasting VideoState
// constants, not a temporary.
void CoreVideo::setState(const VideoState& value) {
  if ((_state && *_state == value) || !_source || !_isInited || !_isActivated) return;
  if (value == VideoState::STOPPED) {
    stopStream();
  } else if (value == VideoState::PLAYING) {
    if (_state && *_state == VideoState::PAUSED) {
      _stream->play();
      listenToStatus(true);
    } else {
      // With the state set first, a nested setState(PLAYING) during playStream is turned away by
      // the guard above.
      _state = &value;
      if (!playStream()) {
        // This leaves the state at STOPPED; the return keeps the last line of the method from
        // overwriting it with PLAYING.
        reportUnplayable();
        return;
      }
      _duration = _stream->durationMs() / 1000;
      _channel = platform::connectToMixer(*_stream);
      // The volume may have been adjusted while there was no channel, so the stored value is
      // applied here.
      _channel->setVolume(_volume);
      _stream->play();
      listenToStatus(true);
    }
  } else if (value == VideoState::PAUSED) {
    _stream->pause();
    listenToStatus(false);
  } else if (value == VideoState::RESET) {
    stopStream();
    _stream->close();
    _channel.reset();
    closeStream();
  }
  _state = &value;
}

void CoreVideo::seekTo(double seconds) {
  if (_stream) _stream->seekTo(seconds * 1000);
}

void CoreVideo::adjustVolume(double value) {
  _volume = value;
  if (_channel) _channel->setVolume(value);
}

void CoreVideo::activate() {
  CoreMC::activate();
  // A volume set before activation is lost here.
  _volume = 1;
  if (_channel) _channel->setVolume(_volume);
}

void CoreVideo::deactivate() {
  if (_stream) {
    stopStream();
    // With its source forgotten the player lets go of the decoder; the next source opens anew.
    _stream->close();
    _channel.reset();
#if defined(__GLIBC__)
    // The decoder's buffers go back to the system instead of staying in the heap's free lists.
    ::malloc_trim(0);
#endif
  }
  // RESET is kept, and other states become STOPPED. Once the source is gone, setState returns
  // early until there is one again.
  if (_state && *_state != VideoState::RESET) _state = &VideoState::STOPPED;
  _source.reset();
  CoreMC::deactivate();
}

void CoreVideo::destroy() {
  listenToStatus(false);
  if (_stream) _stream->close();
  _channel.reset();
  CoreMC::destroy();
}

double CoreVideo::time() const { return _stream ? _stream->positionMs() / 1000 : 0; }

void CoreVideo::stopStream() {
  _stream->pause();
  _stream->seekToStart();
  listenToStatus(false);
}

void CoreVideo::listenToStatus(bool listen) {
  // The two listeners come and go together, so the id of the first tells for both.
  if (listen == (_statusListener != 0) || !_stream) return;
  if (listen) {
    const auto owner = self<const platform::Object>();
    _statusListener = _stream->addEventListener(platform::Event::COMPLETE, owner,
                                                [this](platform::Event&) { onStreamComplete(); });
    _bufferListener = _stream->addEventListener(platform::VideoStream::BUFFER_FULL, owner, [this](platform::Event&) {
      dispatchEvent(VidEvent(VidEvent::LOADED));
    });
  } else {
    _stream->removeEventListener(platform::Event::COMPLETE, _statusListener);
    _stream->removeEventListener(platform::VideoStream::BUFFER_FULL, _bufferListener);
    _statusListener = 0;
    _bufferListener = 0;
  }
}

void CoreVideo::onStreamComplete() {
  // A looping video sends no FINISHED on completion.
  if (loop) {
    _stream->play();
    return;
  }
  dispatchEvent(VidEvent(VidEvent::FINISHED));
}

void CoreVideo::reportUnplayable() {
  log("video cannot be played:", *_source, _stream->errorMessage());
  _stream->close();
  closeStream();
  _state = &VideoState::STOPPED;
  // Sent last, so a listener that calls setState finds the stream closed and the state already
  // STOPPED.
  dispatchEvent(VidEvent(VidEvent::FINISHED));
}

}  // namespace gr::vop
