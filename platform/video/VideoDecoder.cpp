/*
 * Opens an MP4 file and turns it into timed pictures and stereo float sound. readPacket() reads
 * the file in order and hands packets to one decoder per stream; the picture and sound loops call
 * it whenever their decoder runs dry, so each may queue packets for the other. One picture is
 * current and one more may be decoded ahead, which is how advanceTo() knows when to stop. Times
 * are in milliseconds from the file's start. A seek clears the queues, decoders and end marks
 * together, then decodes forward again.
 */
#include "platform/video/VideoDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>

#include "platform/video/VideoError.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace platform {

namespace {

/** Packets read ahead for one stream while the other is being fed; beyond it sound is dropped and
 *  sound stops reading ahead. */
constexpr std::size_t kMaxQueued = 512;

// FFmpeg writes its own complaints to standard error; the platform keeps the last one instead and
// names it in the error it raises, beside the file's name.
std::string& lastLibraryMessage() {
  // One message for the whole process, shared by all decoders. It is cleared before library calls
  // whose failure is reported, so an older complaint is not blamed on them.
  static std::string message;
  return message;
}

void keepLibraryMessage(void*, int level, const char* format, va_list args) {
  // Lower levels are more severe, so this keeps errors and worse and drops warnings and chatter.
  if (level > AV_LOG_ERROR) return;
  char line[512];
  std::vsnprintf(line, sizeof line, format, args);
  std::string& message = lastLibraryMessage();
  // A later message replaces an earlier one, and text beyond 511 characters is cut off.
  message = line;
  while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
}

void quietLibrary() {
  // The static's initialiser runs once, so further decoders do not install the process-wide
  // callback again.
  static const bool installed = [] {
    av_log_set_callback(keepLibraryMessage);
    return true;
  }();
  (void)installed;
}

std::string libraryError(const char* what, int code) {
  std::string detail = lastLibraryMessage();
  // Without a kept message, the library's general text for the error code is used.
  if (detail.empty()) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    detail = text;
  }
  return std::string(what) + " (" + detail + ")";
}

void checkIsPlainFile(const std::string& path) {
  namespace fs = std::filesystem;
  // The error_code overloads keep filesystem exceptions out, so callers see only VideoError from
  // these checks.
  std::error_code ec;
  auto status = fs::status(path, ec);
  if (ec || !fs::exists(status)) throw VideoError("no such file");
  if (fs::is_directory(status)) throw VideoError("a folder, not a file");
  if (!fs::is_regular_file(status)) throw VideoError("not a plain file");
  // On failure file_size returns a huge number, not 0, so ec is tested after the call as well.
  if (fs::file_size(path, ec) == 0 || ec) throw VideoError("empty file");
}

}  // namespace

VideoDecoder::VideoDecoder(const std::string& path)
    : _packet(av_packet_alloc()), _current(av_frame_alloc()), _next(av_frame_alloc()),
      _audioFrame(av_frame_alloc()) {
  if (!_packet || !_current || !_next || !_audioFrame) throw VideoError("out of memory");
  quietLibrary();
  checkIsPlainFile(path);

  lastLibraryMessage().clear();
  AVDictionary* options = nullptr;
  av_dict_set(&options, "protocol_whitelist", "file", 0);
  AVFormatContext* format = nullptr;
  // "file:" keeps a name with a colon from being taken for another protocol.
  int r = avformat_open_input(&format, ("file:" + path).c_str(), nullptr, &options);
  // The library leaves options it did not use in the dictionary, so it is freed whether or not
  // opening worked.
  av_dict_free(&options);
  if (r < 0) throw VideoError(libraryError("cannot read the file", r));
  _format.reset(format);
  // The demuxer's name is a comma-separated list of formats with mp4 among them, hence a search
  // rather than a comparison.
  if (!std::strstr(_format->iformat->name, "mp4"))
    throw VideoError(std::string("not an MP4 file (") + _format->iformat->name + ")");
  if ((r = avformat_find_stream_info(_format.get(), nullptr)) < 0)
    throw VideoError(libraryError("cannot read the streams", r));

  int video = av_find_best_stream(_format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  if (video < 0) throw VideoError("no video stream");
  _video = std::make_unique<StreamDecoder>(*_format, video);
  // Passing the video stream asks for sound that belongs with it. A negative result is no error:
  // the file simply plays silent.
  int audio = av_find_best_stream(_format.get(), AVMEDIA_TYPE_AUDIO, -1, video, nullptr, 0);
  if (audio >= 0) _audio = std::make_unique<StreamDecoder>(*_format, audio);
  for (unsigned i = 0; i < _format->nb_streams; ++i)
    if (int(i) != video && int(i) != audio) _format->streams[i]->discard = AVDISCARD_ALL;

  AVStream* stream = _format->streams[video];
  AVRational rate = av_guess_frame_rate(_format.get(), stream, nullptr);
  // A rate of 25/1 gives 40 ms. An unknown rate leaves _frameMs as it was.
  if (rate.num > 0 && rate.den > 0) _frameMs = 1000.0 * rate.den / rate.num;
  // The container's times are in microseconds, so dividing by 1000 gives milliseconds.
  if (_format->start_time != AV_NOPTS_VALUE) _startMs = _format->start_time / 1000.0;
  if (_format->duration > 0) _durationMs = _format->duration / 1000.0;

  // The size is taken from a decoded picture, so one must be shown before the lines below.
  showFirstPicture();
  if (_current->width <= 0 || _current->height <= 0) throw VideoError("the picture has no size");
  AVRational aspect = av_guess_sample_aspect_ratio(_format.get(), stream, _current.get());
  // Pixels need not be square: 720 pixels at an aspect of 64/45 display 1024 wide. An unknown
  // aspect counts as square.
  double widen = aspect.num > 0 && aspect.den > 0 ? av_q2d(aspect) : 1.0;
  _displayWidth = std::max(1, int(std::lround(_current->width * widen)));
  _displayHeight = _current->height;
}

VideoDecoder::~VideoDecoder() = default;

// Stays false for a file without sound, so code that sees _audioWanted set may use _audio without
// a check.
void VideoDecoder::setAudioWanted(bool wanted) { _audioWanted = wanted && _audio; }

// With pictures every 40 ms and the first one showing, a call for 100 shows 40, then 80, and keeps
// 120 in _next for a later call. maxPictures bounds the work of one call; a caller that is behind
// catches up over several.
bool VideoDecoder::advanceTo(double ms, int maxPictures) {
  bool changed = false;
  for (int i = 0; i < maxPictures; ++i) {
    if (!_hasNext && !decodeNextPicture()) break;
    if (_nextMs > ms) break;
    // Moving a reference does not release what the target held, so the old picture is let go
    // first.
    av_frame_unref(_current.get());
    av_frame_move_ref(_current.get(), _next.get());
    _currentMs = _nextMs;
    _hasNext = false;
    changed = true;
  }
  return changed;
}

void VideoDecoder::decodeAudioUntil(double ms, const AudioSink& sink) {
  if (!_audioWanted || !sink || _audioDrained) return;
  while (_audioEndMs < ms) {
    switch (_audio->receive(*_audioFrame, _inputEnded)) {
      case StreamDecoder::Result::Frame:
        deliverAudio(*_audioFrame, sink);
        av_frame_unref(_audioFrame.get());
        break;
      case StreamDecoder::Result::Drained:
        flushResampler(sink);
        _audioDrained = true;
        return;
      case StreamDecoder::Result::NeedInput:
        // False here means the video queue is full, since an ended input no longer asks for more.
        // The sound resumes in a later call, once pictures have been taken.
        if (!readPacket(Demand::Audio)) return;
        break;
    }
  }
}

void VideoDecoder::seekTo(double ms) {
  ms = std::max(ms, 0.0);
  std::int64_t start = _format->start_time != AV_NOPTS_VALUE ? _format->start_time : 0;
  // In the format's microseconds: the key picture at or before the time, decoded on from there.
  std::int64_t target = start + std::int64_t(std::llround(ms * 1000.0));
  lastLibraryMessage().clear();
  // Stream -1 selects microseconds, and the upper limit equal to the target forbids landing after
  // it. A failure throws before the queues and decoders are touched.
  int r = avformat_seek_file(_format.get(), -1, std::numeric_limits<std::int64_t>::min(), target, target, 0);
  if (r < 0) throw VideoError(libraryError(ms > 0 ? "cannot move to the time" : "cannot go back to the start", r));
  _video->reset();
  if (_audio) _audio->reset();
  _inputEnded = false;
  _videoPacketsRead = 0;
  _hasNext = false;
  _videoDrained = false;
  _audioDrained = false;
  _audioEndMs = 0;
  // The resampler may still hold samples from the old position, which must not be heard at the new
  // one.
  _resampler.reset();
  _resamplerKey.clear();
  av_frame_unref(_next.get());
  // Decoding restarts at the key picture, so deliverAudio() needs this to pass over the sound in
  // between.
  _audioFromMs = ms;
  showFirstPicture();
  // With the key picture at 0 and 40 ms pictures, a move to 1500 decodes on and stops at 1480.
  // There is no picture limit, so a distant key picture makes this slow.
  if (ms > 0) advanceTo(ms, std::numeric_limits<int>::max());
}

void VideoDecoder::convert(BitmapData& into) {
  const AVFrame& picture = *_current;
  if (!picture.data[0] || into.width() <= 0 || into.height() <= 0) return;
  // Everything the scaler was built from; a change in any of it, such as a resized target, builds
  // a new one.
  std::vector<int> key = {picture.width, picture.height, picture.format, picture.colorspace, picture.color_range,
                          into.width(), into.height()};
  if (!_scaler || key != _scalerKey) {
    _scaler.reset(sws_getContext(picture.width, picture.height, AVPixelFormat(picture.format), into.width(),
                                 into.height(), AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!_scaler) throw VideoError("cannot convert the picture");
    _scalerKey = key;
    int *fromTable, *toTable, fromFull, toFull, brightness, contrast, saturation;
    if (sws_getColorspaceDetails(_scaler.get(), &fromTable, &fromFull, &toTable, &toFull, &brightness, &contrast,
                                 &saturation) >= 0) {
      // Other colour spaces pass straight through, as the scaler numbers its matrices the same
      // way; RGB has no such matrix and takes the default.
      int space = picture.colorspace == AVCOL_SPC_RGB ? SWS_CS_DEFAULT : picture.colorspace;
      // JPEG range means samples use all of 0 to 255 instead of the narrower video range.
      if (picture.color_range == AVCOL_RANGE_JPEG) fromFull = 1;
      sws_setColorspaceDetails(_scaler.get(), sws_getCoefficients(space), fromFull, toTable, toFull, brightness,
                               contrast, saturation);
    }
  }
  // BGRA is a single plane of four bytes a pixel, so the other planes stay null; a target 320 wide
  // has rows of 1280 bytes.
  std::uint8_t* target[4] = {reinterpret_cast<std::uint8_t*>(into.pixels()), nullptr, nullptr, nullptr};
  int stride[4] = {into.width() * 4, 0, 0, 0};
  sws_scale(_scaler.get(), picture.data, picture.linesize, 0, picture.height, target, stride);
}

bool VideoDecoder::endedAt(double ms) const {
  if (!_videoDrained) return false;
  // The last picture stays up for its own length: one at 960 with 40 ms pictures ends at 1000, or
  // at 1024 if wanted sound lasts until then.
  double end = _currentMs + _frameMs;
  if (_audioWanted) {
    if (!_audioDrained) return false;
    end = std::max(end, _audioEndMs);
  }
  return ms >= end;
}

bool VideoDecoder::readPacket(Demand demand) {
  if (_inputEnded) return false;
  // Reading on for sound would pile up pictures without bound, so it gives up here. A demand for
  // video is not refused, as the picture cannot go on without it.
  if (demand == Demand::Audio && _video->queued() >= kMaxQueued) return false;
  lastLibraryMessage().clear();
  int r = av_read_frame(_format.get(), _packet.get());
  if (r < 0) {
    // Callers loop back to receive(), which now sees the input as ended and flushes the decoder's
    // last frames.
    _inputEnded = true;
    // The file's index lists every picture; reading fewer means the data ends before the index does.
    int listed = avformat_index_get_entries_count(_format->streams[_video->index()]);
    if (r != AVERROR_EOF || _videoPacketsRead < listed)
      throw VideoError(libraryError("the file is damaged or cut short", r));
    return true;
  }
  if (_packet->flags & AV_PKT_FLAG_CORRUPT) throw VideoError("the file is damaged or cut short");
  int index = _packet->stream_index;
  if (index == _video->index()) {
    ++_videoPacketsRead;
    _video->push(*_packet);
  } else if (_audioWanted && index == _audio->index()) {
    if (_audio->queued() >= kMaxQueued) _audio->dropOldest();
    _audio->push(*_packet);
  }
  // push() has already emptied the packet it took; this frees one that was not wanted.
  av_packet_unref(_packet.get());
  return true;
}

bool VideoDecoder::decodeNextPicture() {
  while (!_videoDrained) {
    switch (_video->receive(*_next, _inputEnded)) {
      case StreamDecoder::Result::Frame:
        // A picture without a timestamp is placed one frame after the one before it.
        _nextMs = frameMs(*_next, _video->index(), _nextMs + _frameMs);
        _hasNext = true;
        return true;
      case StreamDecoder::Result::Drained:
        _videoDrained = true;
        break;
      case StreamDecoder::Result::NeedInput:
        // The result can be ignored: once the input has ended, receive() stops asking for more and
        // the loop ends with Drained.
        readPacket(Demand::Video);
        break;
    }
  }
  return false;
}

void VideoDecoder::showFirstPicture() {
  // One frame before zero, so a first picture without a timestamp lands at exactly 0.
  _nextMs = -_frameMs;
  if (!decodeNextPicture()) throw VideoError("no picture in the file");
  av_frame_unref(_current.get());
  av_frame_move_ref(_current.get(), _next.get());
  _currentMs = _nextMs;
  _hasNext = false;
}

void VideoDecoder::deliverAudio(const AVFrame& frame, const AudioSink& sink) {
  // Sound without a timestamp continues where the previous frame ended. At 48000 Hz, 1024 samples
  // last about 21.3 ms.
  double startMs = frameMs(frame, _audio->index(), std::max(_audioEndMs, 0.0));
  double endMs = frame.sample_rate > 0 ? startMs + frame.nb_samples * 1000.0 / frame.sample_rate : startMs;
  // Set before the early return below, so passed-over frames still move decodeAudioUntil() towards
  // its time.
  if (frame.sample_rate > 0) _audioEndMs = endMs;
  // Sound before the time moved to is passed over.
  if (endMs <= _audioFromMs) return;
  // Zeroed because av_channel_layout_copy first releases whatever its target holds.
  AVChannelLayout layout{};
  if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || !av_channel_layout_check(&frame.ch_layout))
    av_channel_layout_default(&layout, frame.ch_layout.nb_channels);
  else
    av_channel_layout_copy(&layout, &frame.ch_layout);
  // The mask means something only in native order, so 0 stands in for it otherwise.
  std::vector<std::int64_t> key = {frame.format, frame.sample_rate, layout.nb_channels, layout.order,
                                   std::int64_t(layout.order == AV_CHANNEL_ORDER_NATIVE ? layout.u.mask : 0)};
  if (!_resampler || key != _resamplerKey) {
    AVChannelLayout stereo{};
    av_channel_layout_default(&stereo, CHANNELS);
    SwrContext* resampler = nullptr;
    int r = swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_FLT, SAMPLE_RATE, &layout,
                                AVSampleFormat(frame.format), frame.sample_rate, 0, nullptr);
    // Owned before the checks, so a resampler that fails to initialise is freed too.
    _resampler.reset(resampler);
    if (r < 0 || !resampler || swr_init(resampler) < 0) {
      av_channel_layout_uninit(&layout);
      _resampler.reset();
      throw VideoError("cannot convert the sound");
    }
    _resamplerKey = key;
  }
  av_channel_layout_uninit(&layout);

  // An upper bound in samples per channel that includes what the resampler still holds, hence the
  // factor CHANNELS for the interleaved buffer. The sink is given the number actually made.
  int room = swr_get_out_samples(_resampler.get(), frame.nb_samples);
  if (room > 0) {
    _pcm.resize(std::size_t(room) * CHANNELS);
    std::uint8_t* out[1] = {reinterpret_cast<std::uint8_t*>(_pcm.data())};
    int made = swr_convert(_resampler.get(), out, room, const_cast<const std::uint8_t**>(frame.extended_data),
                           frame.nb_samples);
    if (made > 0) sink(_pcm.data(), made);
  }
}

void VideoDecoder::flushResampler(const AudioSink& sink) {
  if (!_resampler) return;
  int room = swr_get_out_samples(_resampler.get(), 0);
  if (room <= 0) return;
  _pcm.resize(std::size_t(room) * CHANNELS);
  std::uint8_t* out[1] = {reinterpret_cast<std::uint8_t*>(_pcm.data())};
  // Null input asks the resampler for the tail it was holding back, which would otherwise be
  // missing from the end of the sound.
  int made = swr_convert(_resampler.get(), out, room, nullptr, 0);
  if (made > 0) sink(_pcm.data(), made);
}

double VideoDecoder::frameMs(const AVFrame& frame, int streamIndex, double fallback) const {
  if (frame.best_effort_timestamp == AV_NOPTS_VALUE) return fallback;
  // Timestamps count in the stream's own time base: 25600 at 1/12800 is 2000 ms, less the file's
  // start time.
  return frame.best_effort_timestamp * av_q2d(_format->streams[streamIndex]->time_base) * 1000.0 - _startMs;
}

}  // namespace platform
