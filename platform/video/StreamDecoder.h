#pragma once

#include <cstddef>
#include <deque>

#include "platform/video/FfmpegPtr.h"

namespace platform {

/** The decoder of one stream of a demuxed file, with the packets read for it but not yet decoded. */
class StreamDecoder {
 public:
  /** Opens the decoder for stream `index` of the file; throws VideoError when there is none. */
  StreamDecoder(AVFormatContext& format, int index);
  ~StreamDecoder();

  /** Queues the packet, taking over its data. */
  void push(AVPacket& packet);
  void dropOldest();

  enum class Result { Frame, NeedInput, Drained };
  /** Decodes the next frame from the queued packets. NeedInput: the queue is empty and more input
   *  may come; once the input has ended the decoder is flushed and Drained follows its last frame.
   *  Throws VideoError when too many packets in a row give no frame. */
  Result receive(AVFrame& frame, bool inputEnded);
  /** Forgets the queue and the decoder's state, for a seek. */
  void reset();

  int index() const { return _index; }
  std::size_t queued() const { return _queue.size(); }

 private:
  int _index;
  FfmpegPtr<AVCodecContext> _codec;
  std::deque<FfmpegPtr<AVPacket>> _queue;
  bool _flushed = false;
  int _packetsWithoutFrame = 0;
};

}  // namespace platform
