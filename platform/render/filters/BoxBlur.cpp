/*
 * Turns a fractional box width into integer weights, then slides a window sum along rows or
 * columns, so a step costs one value added and one dropped. Both blur overloads run all their
 * passes across before those down, and either direction is skipped when its box is 1 or less. The
 * work buffers are shared members, so one instance can't run two blurs at once.
 */
#include "platform/render/filters/BoxBlur.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {
namespace {

/** The weighted sum, in 256ths, divided by the box's total weight and rounded. */
inline std::uint8_t average(std::uint32_t weighted, std::uint32_t total, std::uint64_t reciprocal) {
  // The weighted sum is at most 255 * 2^20 at the widest box, so it fits 32 bits; the product
  // needs 64. A flat run of 255 gives 255 again, not 256.
  return static_cast<std::uint8_t>((std::uint64_t(weighted + total / 2) * reciprocal) >> 32);
}

}  // namespace

BoxBlur::Box BoxBlur::box(double width) {
  Box b;
  // Written as a negation so that NaN also means no blur.
  if (!(width > 1)) return b;
  double half = (std::min(width, kMaxBox) - 1) / 2;
  b.radius = int(std::floor(half));
  auto end = static_cast<std::uint32_t>(std::lround((half - b.radius) * 256));
  // A width just under an odd number rounds to a full end pixel: 2.999 gives end 256, which
  // becomes radius 1 with no ends.
  if (end >= 256) {
    ++b.radius;
    end = 0;
  }
  b.endWeight = end;
  // Width 4 has half 1.5, so radius 1, ends of 128 and a total of 1024, which is 4 * 256.
  b.total = 256u * (2 * b.radius + 1) + 2 * end;
  b.reciprocal = ((std::uint64_t(1) << 32) + b.total - 1) / b.total;
  b.none = false;
  return b;
}

int BoxBlur::reach(double width, int passes) {
  Box b = box(width);
  if (b.none) return 0;
  // A weighted end pixel counts whole: width 4 over 3 passes reaches 3 * (1 + 1) = 6.
  return std::max(passes, 0) * (b.radius + (b.endWeight > 0 ? 1 : 0));
}

template <int C>
void BoxBlur::horizontal(std::uint8_t* data, int width, int height, std::ptrdiff_t stride, const Box& b,
                         const std::uint8_t* edge) {
  // Each row is copied between runs of edge values, so that the sums never test a bound: output x
  // takes the line's values x + 1 .. x + 2r + 1 whole and x, x + 2r + 2 by the end weight.
  const int r = b.radius, pad = r + 1;
  // The padding is filled once for all rows, as the copy below overwrites only the middle.
  _line.resize(std::size_t(width + 2 * pad) * C);
  for (int i = 0; i < pad; ++i) {
    for (int c = 0; c < C; ++c) {
      _line[std::size_t(i) * C + c] = edge[c];
      _line[std::size_t(pad + width + i) * C + c] = edge[c];
    }
  }
  const std::uint8_t* line = _line.data();
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = data + y * stride;
    std::memcpy(_line.data() + std::size_t(pad) * C, row, std::size_t(width) * C);
    std::uint32_t sum[C] = {};
    for (int i = 1; i <= 2 * r + 1; ++i) {
      for (int c = 0; c < C; ++c) sum[c] += line[i * C + c];
    }
    for (int x = 0; x < width; ++x) {
      const std::uint8_t* low = line + std::size_t(x) * C;
      const std::uint8_t* high = line + std::size_t(x + 2 * r + 2) * C;
      for (int c = 0; c < C; ++c) {
        row[x * C + c] = average((sum[c] << 8) + b.endWeight * (low[c] + high[c]), b.total, b.reciprocal);
        // Adding before subtracting moves the window on to x + 1; `low[C + c]` is its oldest
        // pixel.
        sum[c] += high[c];
        sum[c] -= low[C + c];
      }
    }
  }
}

// `src` and `dst` must not overlap: rows above y are read again after their output is written.
void BoxBlur::vertical(const std::uint8_t* src, std::ptrdiff_t srcStride, std::uint8_t* dst, std::ptrdiff_t dstStride,
                       std::size_t rowBytes, int height, const Box& b, const std::uint8_t* edgeRow) {
  const int r = b.radius;
  auto rowAt = [&](int y) { return y < 0 || y >= height ? edgeRow : src + y * srcStride; };
  _sums.assign(rowBytes, 0);
  std::uint32_t* sums = _sums.data();
  for (int y = -r; y <= r; ++y) {
    const std::uint8_t* row = rowAt(y);
    for (std::size_t i = 0; i < rowBytes; ++i) sums[i] += row[i];
  }
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* top = rowAt(y - r - 1);
    const std::uint8_t* first = rowAt(y - r);
    const std::uint8_t* bottom = rowAt(y + r + 1);
    std::uint8_t* out = dst + y * dstStride;
    for (std::size_t i = 0; i < rowBytes; ++i) {
      out[i] = average((sums[i] << 8) + b.endWeight * (top[i] + bottom[i]), b.total, b.reciprocal);
      sums[i] += bottom[i];
      sums[i] -= first[i];
    }
  }
}

void BoxBlur::blur(Plane& plane, double boxX, double boxY, int passes, std::uint8_t edge) {
  int width = plane.width(), height = plane.height();
  if (width <= 0 || height <= 0) return;
  Box across = box(boxX), down = box(boxY);
  if (!across.none) {
    for (int p = 0; p < passes; ++p) horizontal<1>(plane.row(0), width, height, width, across, &edge);
  }
  if (!down.none) {
    _edgeRow.assign(std::size_t(width), edge);
    for (int p = 0; p < passes; ++p) {
      // After the swap the old pixels serve as the next pass's scratch.
      _scratch.reshape(width, height);
      vertical(plane.row(0), width, _scratch.row(0), width, std::size_t(width), height, down, _edgeRow.data());
      plane.swap(_scratch);
    }
  }
}

void BoxBlur::blur(const PixelView& pixels, double boxX, double boxY, int passes) {
  if (pixels.isEmpty()) return;
  Box across = box(boxX), down = box(boxY);
  const std::uint8_t transparent[4] = {0, 0, 0, 0};
  if (!across.none) {
    for (int p = 0; p < passes; ++p) {
      horizontal<4>(pixels.data, pixels.width, pixels.height, pixels.stride, across, transparent);
    }
  }
  if (!down.none) {
    std::size_t rowBytes = std::size_t(pixels.width) * 4;
    _edgeRow.assign(rowBytes, 0);
    _pixels.resize(rowBytes * pixels.height);
    for (int p = 0; p < passes; ++p) {
      vertical(pixels.data, pixels.stride, _pixels.data(), std::ptrdiff_t(rowBytes), rowBytes, pixels.height, down,
               _edgeRow.data());
      // The view's memory is not ours to swap, and its stride may exceed `rowBytes`, so each pass
      // is copied back by rows.
      for (int y = 0; y < pixels.height; ++y) {
        std::memcpy(pixels.data + y * pixels.stride, _pixels.data() + y * rowBytes, rowBytes);
      }
    }
  }
}

}  // namespace platform
