#include "platform/io/JpegDecoder.h"

// jpeglib.h needs size_t and FILE declared before it.
#include <bit>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <new>
#include <string>

#include <jerror.h>
#include <jpeglib.h>

#include "platform/io/ImageLimits.h"

namespace platform::io {
namespace {

// Far more than any real progressive file uses; crafted files with thousands of tiny scans would
// otherwise take minutes to decode.
constexpr int kMaxScans = 1000;

// libjpeg's default error handler ends the process with exit(): every error jumps back here
// instead, and warnings that mean lost picture data count as errors. Nothing is printed.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  std::string reason;
};

[[noreturn]] void fail(j_common_ptr info, const char* prefix) {
  auto* errors = reinterpret_cast<ErrorManager*>(info->err);
  char message[JMSG_LENGTH_MAX] = {};
  (*info->err->format_message)(info, message);
  errors->reason.assign(prefix).append(message).append(")");
  std::longjmp(errors->jump, 1);
}

[[noreturn]] void onError(j_common_ptr info) {
  fail(info, info->err->msg_code == JERR_OUT_OF_MEMORY ? "out of memory (" : "corrupt JPEG data (");
}

void onMessage(j_common_ptr info, int level) {
  if (level >= 0) return;  // trace output
  switch (info->err->msg_code) {
    case JWRN_JPEG_EOF:
      fail(info, "truncated JPEG data (");
    case JWRN_HIT_MARKER:
    case JWRN_MUST_RESYNC:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_NOT_SEQUENTIAL:
      fail(info, "corrupt JPEG data (");
    default:
      ++info->err->num_warnings;  // harmless oddities: the picture is still whole
  }
}

void onProgress(j_common_ptr info) {
  auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  if (decompress->input_scan_number > kMaxScans) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    errors->reason = "corrupt JPEG data (more than " + std::to_string(kMaxScans) + " scans)";
    std::longjmp(errors->jump, 1);
  }
}

/** Everything a decode touches lives here, outside the frame that calls setjmp, so that a jump
 *  back skips no destructor. */
struct JpegJob {
  jpeg_decompress_struct info{};
  ErrorManager errors{};
  jpeg_progress_mgr progress{};
  BitmapDataPtr bitmap;

  JpegJob() = default;
  JpegJob(const JpegJob&) = delete;
  JpegJob& operator=(const JpegJob&) = delete;
  ~JpegJob() { jpeg_destroy_decompress(&info); }  // harmless before jpeg_create_decompress
};

// Fills job.bitmap, or sets job.errors.reason and leaves it null. Owns no object with a destructor.
void run(JpegJob& job, std::span<const std::uint8_t> bytes, std::uint64_t maxPixels) {
  auto& info = job.info;
  info.err = jpeg_std_error(&job.errors.base);
  job.errors.base.error_exit = onError;
  job.errors.base.emit_message = onMessage;
  if (setjmp(job.errors.jump)) {
    job.bitmap = nullptr;
    return;
  }
  jpeg_create_decompress(&info);
  job.progress.progress_monitor = onProgress;
  info.progress = &job.progress;
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  if (!fitsImageLimits(info.image_width, info.image_height, maxPixels)) {
    job.errors.reason = imageSizeRefusal(info.image_width, info.image_height, maxPixels);
    return;
  }
  // The bytes of one pixel in memory order, so that each 32-bit pixel reads as 0xFFRRGGBB.
  info.out_color_space = std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;
  info.scale_num = info.scale_denom = 1;
  jpeg_start_decompress(&info);
  if (info.output_components != 4 || !fitsImageLimits(info.output_width, info.output_height, maxPixels)) {
    job.errors.reason = "corrupt JPEG data (unexpected output format)";
    return;
  }
  const int width = static_cast<int>(info.output_width);
  job.bitmap = std::make_shared<BitmapData>(width, static_cast<int>(info.output_height));
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = reinterpret_cast<JSAMPROW>(job.bitmap->pixels() + std::size_t{info.output_scanline} * width);
    if (jpeg_read_scanlines(&info, &row, 1) != 1) {
      job.errors.reason = "truncated JPEG data";
      job.bitmap = nullptr;
      return;
    }
  }
  jpeg_finish_decompress(&info);
  job.bitmap->touch();
}

}  // namespace

IoResult<BitmapDataPtr> decodeJpeg(std::span<const std::uint8_t> bytes, std::uint64_t maxPixels) {
  if (bytes.size() < 3 || bytes[0] != 0xFF || bytes[1] != 0xD8 || bytes[2] != 0xFF) return IoError{{}, "not JPEG data"};
  JpegJob job;
  try {
    run(job, bytes, maxPixels);
  } catch (const std::bad_alloc&) {
    return IoError{{}, "out of memory"};
  }
  if (!job.bitmap) return IoError{{}, job.errors.reason.empty() ? "corrupt JPEG data" : job.errors.reason};
  return job.bitmap;
}

}  // namespace platform::io
