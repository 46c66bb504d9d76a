#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/filters/PixelView.h"
#include "platform/render/filters/Plane.h"

namespace platform {

/** A separable box blur in running integer sums: each pass averages a box `boxX` pixels across,
 *  then one `boxY` pixels down, so its cost does not grow with the box. A fractional width weighs
 *  the box's two end pixels by the fraction, so that a blur grows smoothly with the scale it is
 *  drawn at; a width of 1 or less leaves that direction alone. Passes in a row approach a bell
 *  curve. Keeps its work buffers, so that blurring the same sizes again allocates nothing. */
class BoxBlur {
 public:
  /** Values beyond the plane's edges read as `edge`. */
  void blur(Plane& plane, double boxX, double boxY, int passes, std::uint8_t edge = 0);
  /** All four channels alike; beyond the edges is transparent. */
  void blur(const PixelView& pixels, double boxX, double boxY, int passes);

  /** How far the blur spreads one pixel, in whole pixels. */
  static int reach(double box, int passes);
  /** Boxes are at most this wide. */
  static constexpr double kMaxBox = 4096;

 private:
  struct Box {
    int radius = 0;               ///< whole pixels each side of the centre
    std::uint32_t endWeight = 0;  ///< the weight of each end pixel, in 256ths
    std::uint32_t total = 256;    ///< the sum of the weights, in 256ths
    std::uint64_t reciprocal = 0;
    bool none = true;
  };
  static Box box(double width);
  template <int Channels>
  void horizontal(std::uint8_t* data, int width, int height, std::ptrdiff_t stride, const Box& box,
                  const std::uint8_t* edge);
  /** From `src` into `dst`, rows of `rowBytes` bytes; `edgeRow` stands for the rows beyond. */
  void vertical(const std::uint8_t* src, std::ptrdiff_t srcStride, std::uint8_t* dst, std::ptrdiff_t dstStride,
                std::size_t rowBytes, int height, const Box& box, const std::uint8_t* edgeRow);

  std::vector<std::uint8_t> _line;
  std::vector<std::uint32_t> _sums;
  std::vector<std::uint8_t> _edgeRow;
  std::vector<std::uint8_t> _pixels;
  Plane _scratch;
};

}  // namespace platform
