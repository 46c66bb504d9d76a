#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/display/BitmapData.h"
#include "platform/video/VideoStream.h"

namespace videotest {

inline constexpr double kFrameMs = 1000.0 / 24;

/** A file of tests/video/data. small.mp4: 320 x 180 test pattern with a 660 Hz tone, 2 s at 24 fps.
 *  frames.mp4: 160 x 90, 2 s at 24 fps, no sound; its left half is grey at level 16 + 4n (studio
 *  range) in picture n, its right half pure red. */
inline std::string data(const std::string& name) { return std::string(TAVRIN_SOURCE_DIR) + "/tests/video/data/" + name; }

inline int red(std::uint32_t argb) { return (argb >> 16) & 0xFF; }
inline int green(std::uint32_t argb) { return (argb >> 8) & 0xFF; }
inline int blue(std::uint32_t argb) { return argb & 0xFF; }

/** The number of the frames.mp4 picture a bitmap shows, read from its grey left half. */
inline int pictureNumber(const platform::BitmapData& bitmap) {
  std::uint32_t grey = bitmap.getPixel32(bitmap.width() / 4, bitmap.height() / 2);
  return int(std::lround(green(grey) * 219.0 / 255.0 / 4.0));
}

/** Drives the stream's clock from `clock` to `toMs` in frame-sized steps, as the loop would. */
inline void runTo(platform::VideoStream& stream, double& clock, double toMs) {
  while (clock + kFrameMs < toMs) {
    clock += kFrameMs;
    stream.update(clock);
  }
  clock = toMs;
  stream.update(clock);
}

}  // namespace videotest
