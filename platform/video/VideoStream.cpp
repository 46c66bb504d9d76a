/*
 * Plays one video file by working out a position from the time passed to update, then asking the
 * decoder for the picture due there and for sound a little beyond it. The decoder exists only
 * between a successful open and close; a VideoError drops it and sets the status to Error.
 * Starting, pausing and seeking only clear _clockRunning, and the next playing update takes a new
 * time base from its own argument.
 */
#include "platform/video/VideoStream.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Diagnostics.h"
#include "platform/video/VideoDecoder.h"
#include "platform/video/VideoError.h"

namespace platform {

static_assert(VideoStream::SAMPLE_RATE == VideoDecoder::SAMPLE_RATE && VideoStream::CHANNELS == VideoDecoder::CHANNELS);

VideoStream::VideoStream() = default;
VideoStream::~VideoStream() = default;

VideoStatus VideoStream::open(const std::string& path, int fitWidth, int fitHeight) {
  close();
  _path = path;
  _fitWidth = fitWidth;
  _fitHeight = fitHeight;
  try {
    _decoder = std::make_unique<VideoDecoder>(path);
    // close() leaves _sink alone, so a sink set before open, or kept from an earlier file, counts
    // here.
    _decoder->setAudioWanted(bool(_sink));
    showPicture();
  } catch (const VideoError& e) {
    fail(e.what());
  }
  return _status;
}

void VideoStream::setFitSize(int fitWidth, int fitHeight) {
  _fitWidth = fitWidth;
  _fitHeight = fitHeight;
  if (!_decoder) return;
  try {
    showPicture();
  } catch (const VideoError& e) {
    fail(e.what());
  }
}

void VideoStream::setAudioSink(AudioSink sink) {
  _sink = std::move(sink);
  if (_decoder) _decoder->setAudioWanted(bool(_sink));
}

void VideoStream::play() {
  if (!_decoder || _status == VideoStatus::Playing) return;
  if (_status == VideoStatus::Ended) {
    moveTo(0);
    if (_status == VideoStatus::Error) return;
  }
  // moveTo leaves the status at Ended, so a replay announces BUFFER_FULL too, while a resume from
  // Paused does so only if a seek is still pending.
  if (_status != VideoStatus::Paused) _bufferPending = true;
  _status = VideoStatus::Playing;
  _clockRunning = false;
}

void VideoStream::pause() {
  if (_status != VideoStatus::Playing) return;
  _status = VideoStatus::Paused;
  _clockRunning = false;
}

void VideoStream::stop() {
  if (!_decoder) return;
  moveTo(0);
  if (_status != VideoStatus::Error) _status = VideoStatus::Stopped;
}

void VideoStream::seekToStart() { seekTo(0); }

void VideoStream::seekTo(double ms) {
  if (!_decoder) return;
  moveTo(ms);
  if (_status == VideoStatus::Ended) _status = VideoStatus::Stopped;
  _bufferPending = true;
}

void VideoStream::update(double nowMs) {
  if (_status != VideoStatus::Playing) return;
  if (!_clockRunning) {
    _clockRunning = true;
    _clockStartMs = nowMs;
    _positionAtClockStartMs = _positionMs;
  }
  // The first update after a start adds nothing. From position 500 with the clock started at 2000,
  // an update at 2040 gives 500 + 40 = 540. The max keeps a clock that steps back from moving the
  // position back.
  _positionMs = std::max(_positionMs, _positionAtClockStartMs + (nowMs - _clockStartMs));
  bool ended = false;
  try {
    if (_decoder->advanceTo(_positionMs, MAX_PICTURES_PER_UPDATE)) {
      _decoder->convert(*_bitmap);
      _bitmap->touch();
    }
    _decoder->decodeAudioUntil(_positionMs + AUDIO_LEAD_MS, _sink);
    ended = _decoder->endedAt(_positionMs);
  } catch (const VideoError& e) {
    fail(e.what());
    return;
  }
  if (!ended) {
    if (!_bufferPending) return;
    _bufferPending = false;
    auto keepAlive = weak_from_this().lock();
    dispatchEvent(Event(BUFFER_FULL));
    return;
  }
  // Set before the dispatch, so that a listener calling play() restarts the stream without being
  // overwritten here. keepAlive holds a shared stream whose last owner lets go in the listener.
  _status = VideoStatus::Ended;
  _clockRunning = false;
  auto keepAlive = weak_from_this().lock();
  dispatchEvent(Event(Event::COMPLETE));
}

void VideoStream::close() {
  _decoder.reset();
  _bitmap.reset();
  _path.clear();
  _error.clear();
  _status = VideoStatus::Stopped;
  _positionMs = 0;
  _clockRunning = false;
  _bufferPending = false;
}

double VideoStream::durationMs() const { return _decoder ? _decoder->durationMs() : 0; }
int VideoStream::videoWidth() const { return _decoder ? _decoder->displayWidth() : 0; }
int VideoStream::videoHeight() const { return _decoder ? _decoder->displayHeight() : 0; }

void VideoStream::fail(const std::string& message) {
  _decoder.reset();
  _status = VideoStatus::Error;
  _error = message;
  _clockRunning = false;
  report("Video \"" + _path + "\": " + message);
}

void VideoStream::showPicture() {
  int width = _decoder->displayWidth(), height = _decoder->displayHeight();
  if (_fitWidth > 0 && _fitHeight > 0) {
    // The smaller ratio fits both sides: 640 x 360 in a 300 x 300 box scales by 0.46875 to 300 x
    // 169. The lower clamp keeps a very flat picture at least one pixel high.
    double scale = std::min(double(_fitWidth) / width, double(_fitHeight) / height);
    width = std::clamp(int(std::lround(width * scale)), 1, _fitWidth);
    height = std::clamp(int(std::lround(height * scale)), 1, _fitHeight);
  }
  _bitmap = std::make_shared<BitmapData>(width, height, 0xFF000000u);
  _decoder->convert(*_bitmap);
  _bitmap->touch();
}

void VideoStream::moveTo(double ms) {
  _positionMs = std::max(ms, 0.0);
  _clockRunning = false;
  try {
    // A failure in here ends in fail(), which drops the decoder, so callers must look at _status
    // before they set a new one.
    _decoder->seekTo(_positionMs);
    _decoder->convert(*_bitmap);
    _bitmap->touch();
  } catch (const VideoError& e) {
    fail(e.what());
  }
}

}  // namespace platform
