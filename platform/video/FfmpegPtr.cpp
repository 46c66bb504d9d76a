/*
 * Most of these FFmpeg functions take the pointer's address and set it to null; here that clears
 * only the local parameter. sws_freeContext takes the pointer itself. unique_ptr calls a deleter
 * only for a non-null pointer.
 */
#include "platform/video/FfmpegPtr.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace platform {

void FfmpegDeleter::operator()(AVFormatContext* p) const { avformat_close_input(&p); }
void FfmpegDeleter::operator()(AVCodecContext* p) const { avcodec_free_context(&p); }
void FfmpegDeleter::operator()(AVFrame* p) const { av_frame_free(&p); }
void FfmpegDeleter::operator()(AVPacket* p) const { av_packet_free(&p); }
void FfmpegDeleter::operator()(SwsContext* p) const { sws_freeContext(p); }
void FfmpegDeleter::operator()(SwrContext* p) const { swr_free(&p); }

}  // namespace platform
