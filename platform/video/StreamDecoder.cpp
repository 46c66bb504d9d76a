#include "platform/video/StreamDecoder.h"

#include "platform/video/VideoError.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace platform {

namespace {
/** Packets a decoder may take without giving a frame before the stream counts as undecodable
 *  (H.264 holds back at most 16 pictures for reordering). */
constexpr int kMaxPacketsWithoutFrame = 64;
}  // namespace

StreamDecoder::StreamDecoder(AVFormatContext& format, int index) : _index(index) {
  const AVCodecParameters* params = format.streams[index]->codecpar;
  const AVCodec* codec = avcodec_find_decoder(params->codec_id);
  if (!codec) throw VideoError(std::string("no decoder for ") + avcodec_get_name(params->codec_id));
  _codec.reset(avcodec_alloc_context3(codec));
  if (!_codec) throw VideoError("out of memory");
  if (avcodec_parameters_to_context(_codec.get(), params) < 0) throw VideoError("bad codec parameters");
  _codec->pkt_timebase = format.streams[index]->time_base;
  // The platform runs on one thread; a small picture decodes well within a frame without helpers.
  _codec->thread_count = 1;
  if (avcodec_open2(_codec.get(), codec, nullptr) < 0)
    throw VideoError(std::string("cannot open the ") + codec->name + " decoder");
}

StreamDecoder::~StreamDecoder() = default;

void StreamDecoder::push(AVPacket& packet) {
  FfmpegPtr<AVPacket> queued(av_packet_alloc());
  if (!queued) throw VideoError("out of memory");
  av_packet_move_ref(queued.get(), &packet);
  _queue.push_back(std::move(queued));
}

void StreamDecoder::dropOldest() {
  if (!_queue.empty()) _queue.pop_front();
}

StreamDecoder::Result StreamDecoder::receive(AVFrame& frame, bool inputEnded) {
  for (;;) {
    int r = avcodec_receive_frame(_codec.get(), &frame);
    if (r == 0) {
      _packetsWithoutFrame = 0;
      return Result::Frame;
    }
    if (r == AVERROR_EOF) return Result::Drained;
    // Any other error is a bad packet already sent; it counts below like one that gave nothing.
    if (!_queue.empty()) {
      FfmpegPtr<AVPacket> packet = std::move(_queue.front());
      _queue.pop_front();
      avcodec_send_packet(_codec.get(), packet.get());
      if (++_packetsWithoutFrame > kMaxPacketsWithoutFrame)
        throw VideoError(std::string("undecodable ") + _codec->codec->name + " data");
      continue;
    }
    if (!inputEnded) return Result::NeedInput;
    if (_flushed) return Result::Drained;
    avcodec_send_packet(_codec.get(), nullptr);
    _flushed = true;
  }
}

void StreamDecoder::reset() {
  _queue.clear();
  avcodec_flush_buffers(_codec.get());
  _flushed = false;
  _packetsWithoutFrame = 0;
}

}  // namespace platform
