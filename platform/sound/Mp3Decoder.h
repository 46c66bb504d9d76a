#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/sound/SoundData.h"

struct mpg123_handle_struct;

namespace platform {

/** Turns MP3 bytes held in memory into a SoundData in the mixer's format. One decoder keeps its
 *  libmpg123 handle from one sound to the next; use it from one thread at a time. */
class Mp3Decoder {
 public:
  /** The sound, or null with the reason it could not be decoded. */
  struct Result {
    std::shared_ptr<const SoundData> sound;
    std::string error;
    explicit operator bool() const { return sound != nullptr; }
  };

  static constexpr double DEFAULT_MAX_DURATION_MS = 20 * 60 * 1000;

  /** Streams that decode to more than maxDurationMs are refused. */
  explicit Mp3Decoder(double maxDurationMs = DEFAULT_MAX_DURATION_MS);
  ~Mp3Decoder();
  Mp3Decoder(const Mp3Decoder&) = delete;
  Mp3Decoder& operator=(const Mp3Decoder&) = delete;

  /** Never throws: empty, damaged, cut-short, overlong or non-MP3 input gives an error result. */
  Result decode(std::span<const std::uint8_t> bytes);

 private:
  struct HandleDeleter {
    void operator()(mpg123_handle_struct* handle) const;
  };
  Result decodeOpened(std::span<const std::uint8_t> bytes);
  void releaseSource();

  double _maxDurationMs;
  std::unique_ptr<mpg123_handle_struct, HandleDeleter> _handle;
  std::string _setupError;
  std::vector<float> _source;
};

}  // namespace platform
