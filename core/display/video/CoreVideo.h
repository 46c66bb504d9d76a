#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/display/core/CoreMC.h"
#include "core/enum/VideoState.h"
#include "platform/base/Geometry.h"
#include "platform/sound/StreamChannel.h"
#include "platform/video/VideoStream.h"

namespace gr::vop {

/** The base of the two video players: one local file at a time in a viewport, played, paused,
 *  stopped and reset through setState. Dispatches "initialized" once prepared on the stage,
 *  "loaded" once playback has what it needs after a start or a seek, and "finished" when playback
 *  ends without loop (also when the file cannot be played at all, so that nobody waits for an end
 *  that will never come). */
class CoreVideo : public CoreMC {
 public:
  ~CoreVideo() override;

  /** Ignored when the state is the current one, without a source, before preparation or while
   *  inactive. */
  void setState(const VideoState& value);
  void setSource(std::optional<std::string> value) { _source = std::move(value); }
  void setViewport(const platform::Rectangle& value) { _viewport = value; }
  /** To the picture due at that second; playing or paused stays as it is. */
  void seekTo(double seconds);
  /** 0 to 1. */
  void adjustVolume(double value);

  void activate() override;
  /** Stops the stream, closes it (its decoder let go) and forgets the source. */
  void deactivate() override;
  /** Releases the stream. */
  void destroy() override;

  bool isInited() const { return _isInited; }
  /** Seconds, from the stream's header; 0 until known. */
  double duration() const { return _duration; }
  /** The stream's position in seconds. */
  double time() const;
  double completeRatio() const { return _duration > 0 ? time() / _duration : 0; }
  /** Null before the first change. */
  const VideoState* state() const { return _state; }
  const std::optional<std::string>& source() const { return _source; }
  const platform::Rectangle& viewport() const { return _viewport; }
  const platform::VideoStreamPtr& stream() const { return _stream; }

  bool loop = false;

 protected:
  CoreVideo() = default;

  void initWithStage(platform::Event* event = nullptr) override;
  /** Prepares what shows the stream; the stream exists already. */
  virtual void initialize() = 0;
  /** Shows the stream in the viewport and opens the source; returns whether it can play. */
  virtual bool playStream() = 0;
  /** Detaches the stream from what shows it. */
  virtual void closeStream() = 0;

  platform::Rectangle _viewport;
  std::optional<std::string> _source;
  const VideoState* _state = nullptr;
  bool _isInited = false;
  double _duration = 0;
  platform::VideoStreamPtr _stream;
  double _volume = 1;

 private:
  void listenToStatus(bool listen);
  void onStreamComplete();
  void stopStream();
  void reportUnplayable();

  std::shared_ptr<platform::StreamChannel> _channel;
  platform::ListenerId _statusListener = 0;
  platform::ListenerId _bufferListener = 0;
};

}  // namespace gr::vop
