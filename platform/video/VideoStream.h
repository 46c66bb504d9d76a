#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/BitmapData.h"
#include "platform/events/EventDispatcher.h"

namespace platform {

class VideoDecoder;

enum class VideoStatus { Stopped, Playing, Paused, Ended, Error };

/** One local MP4 file played against the loop's clock: its picture in a bitmap, its sound handed
 *  to a sink. Dispatches "complete" once each time playback reaches the end, and BUFFER_FULL once
 *  playback has what it needs to go on after a start from the beginning or a seek. */
class VideoStream : public EventDispatcher {
 public:
  /** The picture due and the sound ahead of it are decoded, at the first update of a playback
   *  started from the beginning or moved by a seek. */
  static constexpr const char* BUFFER_FULL = "bufferFull";
  /** Sound as 44.1 kHz stereo float, interleaved, delivered a little ahead of the picture while
   *  playing; called from update, so it must not call back into the stream. */
  using AudioSink = std::function<void(const float* interleaved, int frames)>;
  static constexpr int SAMPLE_RATE = 44100;
  static constexpr int CHANNELS = 2;
  /** How far ahead of the picture the sound is delivered. */
  static constexpr double AUDIO_LEAD_MS = 120;
  /** The most pictures decoded in one update; a stream that fell further behind catches up over
   *  the following updates. */
  static constexpr int MAX_PICTURES_PER_UPDATE = 8;

  VideoStream();
  ~VideoStream() override;

  /** Opens the file and shows its first picture, scaled with its aspect kept to the largest size
   *  that fits fitWidth x fitHeight (its own size when either is 0). Stopped on success; otherwise
   *  Error, with the reason in errorMessage() and reported with the file's name. */
  VideoStatus open(const std::string& path, int fitWidth = 0, int fitHeight = 0);
  /** Shows the current picture again at the size that fits the new box (a new bitmap). */
  void setFitSize(int fitWidth, int fitHeight);
  void setAudioSink(AudioSink sink);

  /** From Stopped or Paused; from the start when Ended. The clock starts at the next update. */
  void play();
  /** Holds the picture and the sound at the time of the last update. */
  void pause();
  /** Back to the first picture, Stopped. */
  void stop();
  /** Back to the first picture; Playing and Paused stay as they are, Ended becomes Stopped. */
  void seekToStart();
  /** To the picture due at ms (the last one beyond the end), the sound going on from there;
   *  Playing and Paused stay as they are, Ended becomes Stopped. */
  void seekTo(double ms);
  /** While playing, moves the stream on by the loop time since the previous update (nowMs in
   *  milliseconds) and shows the picture due then. */
  void update(double nowMs);
  void close();

  VideoStatus status() const { return _status; }
  const std::string& errorMessage() const { return _error; }
  const std::string& path() const { return _path; }
  /** From the file's header; 0 when nothing is open or the file does not say. */
  double durationMs() const;
  double positionMs() const { return _positionMs; }
  /** The picture's display size; 0 when nothing is open. */
  int videoWidth() const;
  int videoHeight() const;
  /** The current picture, premultiplied ARGB and opaque; null until a file is open. The same bitmap
   *  is written and touched on each new picture; open and setFitSize replace it. */
  const BitmapDataPtr& bitmapData() const { return _bitmap; }

 private:
  void fail(const std::string& message);
  void showPicture();
  /** To ms and its picture, without changing the status. */
  void moveTo(double ms);

  std::unique_ptr<VideoDecoder> _decoder;
  BitmapDataPtr _bitmap;
  AudioSink _sink;
  std::string _path;
  std::string _error;
  VideoStatus _status = VideoStatus::Stopped;
  int _fitWidth = 0;
  int _fitHeight = 0;
  double _positionMs = 0;
  bool _clockRunning = false;
  double _clockStartMs = 0;
  double _positionAtClockStartMs = 0;
  bool _bufferPending = false;
};

using VideoStreamPtr = std::shared_ptr<VideoStream>;

}  // namespace platform
