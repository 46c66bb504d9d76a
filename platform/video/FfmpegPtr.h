#pragma once

#include <memory>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwrContext;
struct SwsContext;

namespace platform {

/** Frees each FFmpeg object with its library's own free function. */
struct FfmpegDeleter {
  void operator()(AVFormatContext* p) const;
  void operator()(AVCodecContext* p) const;
  void operator()(AVFrame* p) const;
  void operator()(AVPacket* p) const;
  void operator()(SwsContext* p) const;
  void operator()(SwrContext* p) const;
};

template <class T>
using FfmpegPtr = std::unique_ptr<T, FfmpegDeleter>;

}  // namespace platform
