#pragma once

// Small PNG and JPEG files made on the spot with the same libraries the decoders use, and a
// scratch folder for files the requests read.

#include <cairo.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <jpeglib.h>
#include <unistd.h>
#include <random>
#include <string>
#include <vector>

#include "platform/io/FileRequest.h"

namespace platform::io::testing {

/** A fresh folder under the system's temporary folder, removed with everything in it. */
class ScratchFolder {
 public:
  ScratchFolder() {
    static int count = 0;
    _path = std::filesystem::temp_directory_path() /
            ("tavrin-io-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
    std::filesystem::create_directories(_path);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::permissions(_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(_path, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::filesystem::path operator/(const std::string& name) const { return _path / name; }

  std::filesystem::path write(const std::string& name, const Bytes& bytes) const {
    auto file = _path / name;
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return file;
  }

 private:
  std::filesystem::path _path;
};

inline std::uint32_t crc32(const std::uint8_t* data, std::size_t size) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

/** An image surface of the given size, filled by paint, written as a PNG file. */
inline Bytes makePng(int width, int height, cairo_format_t format,
                     const std::function<void(std::uint32_t* pixels, int width, int height)>& paint) {
  cairo_surface_t* surface = cairo_image_surface_create(format, width, height);
  cairo_surface_flush(surface);
  auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
  paint(pixels, width, height);
  cairo_surface_mark_dirty(surface);
  Bytes bytes;
  cairo_surface_write_to_png_stream(
      surface,
      [](void* closure, const unsigned char* data, unsigned int length) {
        auto& out = *static_cast<Bytes*>(closure);
        out.insert(out.end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
      },
      &bytes);
  cairo_surface_destroy(surface);
  return bytes;
}

/** Three by two: half-transparent red, opaque green, transparent, then three opaque blues. */
inline Bytes makeSmallPng() {
  return makePng(3, 2, CAIRO_FORMAT_ARGB32, [](std::uint32_t* p, int, int) {
    const std::uint32_t pixels[] = {0x80800000, 0xFF00FF00, 0x00000000, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF};
    std::memcpy(p, pixels, sizeof pixels);
  });
}

/** Signature, a header chunk declaring the size, and the end chunk: no picture data at all. */
inline Bytes makePngHeaderOnly(std::uint32_t width, std::uint32_t height) {
  Bytes bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  auto chunk = [&bytes](const char* type, const Bytes& data) {
    const auto size = static_cast<std::uint32_t>(data.size());
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(size >> shift));
    const auto start = bytes.size();
    bytes.insert(bytes.end(), type, type + 4);
    bytes.insert(bytes.end(), data.begin(), data.end());
    const auto crc = crc32(&bytes[start], bytes.size() - start);
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(crc >> shift));
  };
  Bytes header;
  for (auto value : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) header.push_back(static_cast<std::uint8_t>(value >> shift));
  header.insert(header.end(), {8, 6, 0, 0, 0});
  chunk("IHDR", header);
  chunk("IEND", {});
  return bytes;
}

enum class JpegKind { Baseline, Progressive, Gray };

/** 32 by 16: the left half red, the right half blue (grey 0x80 and 0x20 for a grey file). */
inline Bytes makeJpeg(JpegKind kind, int width = 32, int height = 16) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &out, &size);
  const bool gray = kind == JpegKind::Gray;
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = gray ? 1 : 3;
  info.in_color_space = gray ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  if (kind == JpegKind::Progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(width) * info.input_components);
  for (int x = 0; x < width; ++x) {
    const bool left = x < width / 2;
    if (gray) {
      row[x] = left ? 0x80 : 0x20;
    } else {
      row[x * 3] = left ? 255 : 0;
      row[x * 3 + 1] = 0;
      row[x * 3 + 2] = left ? 0 : 255;
    }
  }
  while (info.next_scanline < info.image_height) {
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  Bytes bytes(out, out + size);
  std::free(out);
  return bytes;
}

/** A good baseline file whose frame header declares another size. */
inline Bytes makeJpegDeclaring(std::uint16_t width, std::uint16_t height) {
  Bytes bytes = makeJpeg(JpegKind::Baseline);
  for (std::size_t i = 2; i + 9 < bytes.size(); ++i) {
    if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0) {
      bytes[i + 5] = static_cast<std::uint8_t>(height >> 8);
      bytes[i + 6] = static_cast<std::uint8_t>(height);
      bytes[i + 7] = static_cast<std::uint8_t>(width >> 8);
      bytes[i + 8] = static_cast<std::uint8_t>(width);
      return bytes;
    }
  }
  ADD_FAILURE() << "no frame header in the JPEG fixture";
  return bytes;
}

inline Bytes firstHalf(Bytes bytes) {
  bytes.resize(bytes.size() / 2);
  return bytes;
}

/** Bytes that start like no image format. */
inline Bytes randomBytes(std::size_t size) {
  std::mt19937 random(20240601);
  Bytes bytes(size);
  for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
  bytes[0] = 0x42;
  return bytes;
}

/** The image's magic bytes kept, everything after them scrambled. */
inline Bytes scrambledAfter(Bytes bytes, std::size_t keep) {
  auto noise = randomBytes(bytes.size());
  std::copy(noise.begin() + static_cast<std::ptrdiff_t>(keep), noise.end(), bytes.begin() + static_cast<std::ptrdiff_t>(keep));
  return bytes;
}

inline int channel(std::uint32_t argb, int shift) { return static_cast<int>((argb >> shift) & 0xFF); }

}  // namespace platform::io::testing
