#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/video/FfmpegPtr.h"
#include "platform/video/StreamDecoder.h"

namespace platform {

/** Reads one local MP4 file: its pictures in order, each with its time, and its sound as 44.1 kHz
 *  stereo float. Times are milliseconds from the start of the file. Throws VideoError on input
 *  that cannot be read or decoded. */
class VideoDecoder {
 public:
  using AudioSink = std::function<void(const float* interleaved, int frames)>;
  static constexpr int SAMPLE_RATE = 44100;
  static constexpr int CHANNELS = 2;

  /** Opens the file and decodes its first picture. */
  explicit VideoDecoder(const std::string& path);
  ~VideoDecoder();

  /** Without sound wanted, sound packets are skipped as they are read. */
  void setAudioWanted(bool wanted);
  /** Makes the latest picture due at `ms` current, decoding at most `maxPictures`; returns whether
   *  the current picture changed. */
  bool advanceTo(double ms, int maxPictures);
  /** Hands the sound up to `ms` to the sink, in order, as far as the file allows. */
  void decodeAudioUntil(double ms, const AudioSink& sink);
  /** Makes the latest picture due at `ms` current (the first picture for 0 or less, the last one
   *  beyond the end); the sound starts again from there. */
  void seekTo(double ms);
  /** Writes the current picture into the bitmap, scaled to its size, fully opaque. */
  void convert(BitmapData& into);

  /** The picture's display size (its sample aspect applied). */
  int displayWidth() const { return _displayWidth; }
  int displayHeight() const { return _displayHeight; }
  /** From the file's header; 0 when it does not say. */
  double durationMs() const { return _durationMs; }
  /** Whether every picture and all wanted sound has been decoded and `ms` lies past the end of both. */
  bool endedAt(double ms) const;

 private:
  enum class Demand { Video, Audio };
  bool readPacket(Demand demand);
  bool decodeNextPicture();
  void showFirstPicture();
  void deliverAudio(const AVFrame& frame, const AudioSink& sink);
  void flushResampler(const AudioSink& sink);
  double frameMs(const AVFrame& frame, int streamIndex, double fallback) const;

  FfmpegPtr<AVFormatContext> _format;
  std::unique_ptr<StreamDecoder> _video;
  std::unique_ptr<StreamDecoder> _audio;
  FfmpegPtr<AVPacket> _packet;
  bool _inputEnded = false;
  int _videoPacketsRead = 0;
  bool _audioWanted = false;

  FfmpegPtr<AVFrame> _current;
  FfmpegPtr<AVFrame> _next;
  bool _hasNext = false;
  bool _videoDrained = false;
  double _currentMs = 0;
  double _nextMs = 0;
  double _frameMs = 1000.0 / 24;
  double _startMs = 0;
  double _durationMs = 0;
  int _displayWidth = 0;
  int _displayHeight = 0;

  FfmpegPtr<SwsContext> _scaler;
  std::vector<int> _scalerKey;

  FfmpegPtr<AVFrame> _audioFrame;
  FfmpegPtr<SwrContext> _resampler;
  std::vector<std::int64_t> _resamplerKey;
  std::vector<float> _pcm;
  bool _audioDrained = false;
  double _audioEndMs = 0;
  /** After a seek: sound that ends before this time is decoded but not handed on. */
  double _audioFromMs = 0;
};

}  // namespace platform
