/*
 * Decodes MP3 bytes with libmpg123 and converts the result to stereo floats at the mixer's rate.
 * The constructor prepares one handle; if that fails, the reason is kept and returned by each
 * decode(). decode() has decodeOpened() collect the samples in _source, check format, length and
 * completeness, and pass them to toMixerFormat(). The handle and _source serve one sound after
 * another, so each decode must leave the feed closed and _source empty.
 */
#include "platform/sound/Mp3Decoder.h"

#include <mpg123.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <mutex>

namespace platform {
namespace {

std::string number(double value, const char* format = "%.0f") {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

/** Linear resampling of interleaved mono or stereo samples to the mixer's interleaved stereo. */
std::vector<float> toMixerFormat(std::span<const float> source, int channels, long rate) {
  const std::int64_t inFrames = static_cast<std::int64_t>(source.size()) / channels;
  if (inFrames == 0) return {};
  // Adding half the divisor rounds to the nearest frame: 1000 frames at 48000 are 918.75 at 44100
  // and become 919.
  const std::int64_t outFrames =
      rate == SoundData::RATE ? inFrames : (inFrames * SoundData::RATE + rate / 2) / rate;
  std::vector<float> out(static_cast<std::size_t>(outFrames) * SoundData::CHANNELS);
  // For mono both outputs read sample 0 of the frame.
  const int right = channels > 1 ? 1 : 0;
  for (std::int64_t i = 0; i < outFrames; ++i) {
    // Exact integer arithmetic for the source position keeps long sounds from drifting.
    const std::int64_t numerator = i * rate;
    // At a source rate of 22050, output frame 3 gives numerator 66150, so i0 is 1 and t is 0.5:
    // halfway between source frames 1 and 2.
    const std::int64_t i0 = numerator / SoundData::RATE;
    // The last source frame has no successor and is blended with itself, which keeps the read
    // inside the source.
    const std::int64_t i1 = std::min(i0 + 1, inFrames - 1);
    const float t = static_cast<float>(numerator % SoundData::RATE) / SoundData::RATE;
    const float* a = source.data() + i0 * channels;
    const float* b = source.data() + i1 * channels;
    out[2 * i] = a[0] + (b[0] - a[0]) * t;
    out[2 * i + 1] = a[right] + (b[right] - a[right]) * t;
  }
  return out;
}

/** Closes the feed whichever way decoding leaves, so the handle is ready for the next sound. */
class OpenFeed {
 public:
  explicit OpenFeed(mpg123_handle* handle) : _handle(handle), _ok(mpg123_open_feed(handle) == MPG123_OK) {}
  ~OpenFeed() { mpg123_close(_handle); }
  OpenFeed(const OpenFeed&) = delete;
  OpenFeed& operator=(const OpenFeed&) = delete;
  bool ok() const { return _ok; }

 private:
  mpg123_handle* _handle;
  bool _ok;
};

}  // namespace

void Mp3Decoder::HandleDeleter::operator()(mpg123_handle_struct* handle) const { mpg123_delete(handle); }

Mp3Decoder::Mp3Decoder(double maxDurationMs) : _maxDurationMs(maxDurationMs) {
  static std::once_flag initialised;
  // The library's setup is process-wide, and decoders may be created on several threads.
  std::call_once(initialised, [] { mpg123_init(); });
  int error = MPG123_OK;
  _handle.reset(mpg123_new(nullptr, &error));
  if (!_handle) {
    _setupError = std::string("the MP3 decoder could not start: ") + mpg123_plain_strerror(error);
    return;
  }
  mpg123_handle* h = _handle.get();
  // Gapless decoding drops the encoder's delay and padding, so durations are the true ones.
  bool ok = mpg123_param(h, MPG123_FLAGS, MPG123_QUIET | MPG123_GAPLESS | MPG123_FORCE_FLOAT, 0) == MPG123_OK &&
            mpg123_format_none(h) == MPG123_OK;
  const long* rates = nullptr;
  std::size_t count = 0;
  // All formats were cleared above, and each rate the library lists is now allowed as 32-bit float
  // only. decodeOpened() depends on this when it copies the output bytes as floats.
  mpg123_rates(&rates, &count);
  for (std::size_t i = 0; ok && i < count; ++i)
    ok = mpg123_format(h, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32) == MPG123_OK;
  if (!ok) {
    // The message is read from the handle, so it has to be built before the reset.
    _setupError = std::string("the MP3 decoder has no float output: ") + mpg123_strerror(h);
    _handle.reset();
  }
}

Mp3Decoder::~Mp3Decoder() = default;

Mp3Decoder::Result Mp3Decoder::decode(std::span<const std::uint8_t> bytes) {
  if (!_handle) return {nullptr, _setupError};
  if (bytes.empty()) return {nullptr, "the file is empty"};
  try {
    Result result = decodeOpened(bytes);
    // Runs for error results as well, because decodeOpened() returns them. Samples left in _source
    // would otherwise end up at the start of the next sound.
    releaseSource();
    return result;
  } catch (const std::exception& e) {
    _source = {};
    return {nullptr, std::string("decoding failed: ") + e.what()};
  }
}

void Mp3Decoder::releaseSource() {
  // The buffer is kept for the next sound, up to about a minute of stereo at 48 kHz.
  constexpr std::size_t keep = 6'000'000;
  if (_source.capacity() > keep)
    _source = {};
  else
    _source.clear();
}

Mp3Decoder::Result Mp3Decoder::decodeOpened(std::span<const std::uint8_t> bytes) {
  mpg123_handle* h = _handle.get();
  OpenFeed feed(h);
  if (!feed.ok() || mpg123_feed(h, bytes.data(), bytes.size()) != MPG123_OK)
    return {nullptr, std::string("the decoder refused the data: ") + mpg123_strerror(h)};

  long rate = 0;
  int channels = 0;
  std::int64_t maxSamples = 0;
  for (;;) {
    off_t frameNumber = 0;
    unsigned char* audio = nullptr;
    std::size_t size = 0;
    const int status = mpg123_decode_frame(h, &frameNumber, &audio, &size);
    // A reused handle announces no new format when the next stream has the same one.
    if (status == MPG123_NEW_FORMAT || (status == MPG123_OK && rate == 0)) {
      long newRate = 0;
      int newChannels = 0, encoding = 0;
      mpg123_getformat(h, &newRate, &newChannels, &encoding);
      // _source holds plain samples with a single rate and channel count for all of them, so a
      // change midway could not be converted.
      if (rate != 0 && (newRate != rate || newChannels != channels))
        return {nullptr, "the stream changes its sample rate or channels midway"};
      rate = newRate;
      channels = newChannels;
      // Counts samples, not frames: the default 20 minutes at 44100 in stereo allow 1200 * 44100 *
      // 2 = 105,840,000.
      maxSamples = static_cast<std::int64_t>(_maxDurationMs / 1000.0 * static_cast<double>(rate)) * channels;
    }
    // The whole input was fed at once, so a request for more data means the end, just like DONE.
    // This has to come before the error test below, which would take both for damage.
    if (status == MPG123_NEED_MORE || status == MPG123_DONE) break;
    if (status != MPG123_OK && status != MPG123_NEW_FORMAT)
      return {nullptr, std::string("damaged MPEG data: ") + mpg123_strerror(h)};
    // A new format can be announced without any audio.
    if (size == 0) continue;
    const std::size_t at = _source.size();
    _source.resize(at + size / sizeof(float));
    // The audio lies in the library's own buffer, which the next call may overwrite.
    std::memcpy(_source.data() + at, audio, (_source.size() - at) * sizeof(float));
    // Tested after every frame, so an overlong stream is given up at most one decoded frame past
    // the limit.
    if (static_cast<std::int64_t>(_source.size()) > maxSamples)
      return {nullptr, "longer than the limit of " + number(_maxDurationMs / 1000.0, "%g") + " s"};
  }
  if (_source.empty() || channels == 0) return {nullptr, "no MPEG audio found"};

  // The stream's own header (Xing/LAME) tells its length; missing frames mean the file was cut.
  const double decodedFrames = static_cast<double>(_source.size() / channels);
  // An unknown length comes back negative and so cannot pass the test below.
  const double declaredFrames = static_cast<double>(mpg123_length(h));
  // One MPEG frame of shortfall is tolerated. With 1152 samples per frame and 100000 declared,
  // 99000 decoded frames pass, while 98000 are reported at 44100 as 2222 of 2268 ms.
  if (declaredFrames > decodedFrames + mpg123_spf(h)) {
    return {nullptr, "truncated: the stream ends after " + number(decodedFrames * 1000 / rate) + " of " +
                         number(declaredFrames * 1000 / rate) + " ms"};
  }
  return {std::make_shared<const SoundData>(toMixerFormat(_source, channels, rate)), {}};
}

}  // namespace platform
