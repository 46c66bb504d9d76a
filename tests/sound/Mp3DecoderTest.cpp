/*
 * Decodes small MP3 files and checks the result by measurable properties: duration, number of wave
 * cycles, equal sides for mono, and a matching reason for each kind of bad input. Sources of
 * different rates must all come out as 44100 Hz stereo. A decoder object may be used again after
 * success or failure, and the last test compares such a decoder with a fresh one. Results convert
 * to true only on success, so tests check that before they touch the sound.
 */
#include "platform/sound/Mp3Decoder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SoundTestData.h"

namespace platform {
namespace {

using ::testing::HasSubstr;
using testing::readSoundData;

// A source with a known tone and length. The duration may be off by one MPEG frame, because the
// encoded data comes in whole frames.
struct SourceCase {
  const char* file;
  double trueMs;
  double frameMs;  // one MPEG frame of the source
  double frequency;
};

class Mp3DecoderSource : public ::testing::TestWithParam<SourceCase> {};

TEST_P(Mp3DecoderSource, DecodesToTheTrueDurationWithinOneFrame) {
  Mp3Decoder decoder;
  auto result = decoder.decode(readSoundData(GetParam().file));
  ASSERT_TRUE(result) << result.error;
  EXPECT_EQ(result.sound->rate(), 44100);
  EXPECT_NEAR(result.sound->durationMs(), GetParam().trueMs, GetParam().frameMs);
}

TEST_P(Mp3DecoderSource, KeepsThePitchWhenConvertingTheRate) {
  Mp3Decoder decoder;
  auto result = decoder.decode(readSoundData(GetParam().file));
  ASSERT_TRUE(result) << result.error;
  auto samples = result.sound->samples();
  // Counts the tone's cycles by its upward zero crossings. Treating exactly 0 as already risen
  // counts each crossing once.
  int rising = 0;
  // Steps by two to stay on the left side, and starts at the second frame because each one is
  // compared with the frame before it.
  for (std::size_t i = 2; i < samples.size(); i += 2)
    if (samples[i - 2] < 0 && samples[i] >= 0) ++rising;
  // 440 Hz over 2000 ms gives 880 cycles. Together with the duration check this fixes the pitch,
  // since a sound played too fast would keep its cycles but be shorter.
  EXPECT_NEAR(rising, GetParam().frequency * GetParam().trueMs / 1000, 3);
}

// The 22050 Hz source has 576 samples per MPEG frame and the others 1152, which makes the
// tolerances about 26.1, 26.1 and 24 ms.
INSTANTIATE_TEST_SUITE_P(Sources, Mp3DecoderSource,
                         ::testing::Values(SourceCase{"sine440-mono-22050.mp3", 2000, 576.0 / 22050 * 1000, 440},
                                           SourceCase{"sine660-stereo-44100.mp3", 1000, 1152.0 / 44100 * 1000, 660},
                                           SourceCase{"sine330-mono-48000.mp3", 1500, 1152.0 / 48000 * 1000, 330}));

TEST(Mp3Decoder, MonoSourcePlaysOnBothSides) {
  Mp3Decoder decoder;
  auto result = decoder.decode(readSoundData("sine440-mono-22050.mp3"));
  ASSERT_TRUE(result) << result.error;
  auto samples = result.sound->samples();
  float loudest = 0;
  for (std::size_t i = 0; i < samples.size(); i += 2) {
    ASSERT_EQ(samples[i], samples[i + 1]) << "frame " << i / 2;
    // Guards the comparison above, which plain silence on both sides would also satisfy.
    loudest = std::max(loudest, std::abs(samples[i]));
  }
  EXPECT_GT(loudest, 0.1f);
}

TEST(Mp3Decoder, DecodesAStreamWithoutALengthHeader) {
  Mp3Decoder decoder;
  auto result = decoder.decode(readSoundData("short-noheader.mp3"));
  ASSERT_TRUE(result) << result.error;
  // Without the encoder's header the delay and padding stay in: a little longer than 250 ms.
  EXPECT_GE(result.sound->durationMs(), 250);
  // Two frames of 26.1 ms are allowed on top, so the limit is about 302 ms.
  EXPECT_LT(result.sound->durationMs(), 250 + 2 * 1152.0 / 44100 * 1000);
}

// The reason only has to occur within the error text, so the rest of the wording can change
// without breaking the test.
struct BadInput {
  const char* file;
  const char* reason;
};

class Mp3DecoderBadInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(Mp3DecoderBadInput, GivesAnErrorWithItsReason) {
  Mp3Decoder decoder;
  auto result = decoder.decode(readSoundData(GetParam().file));
  EXPECT_FALSE(result);
  // A failure must not hand out a partly decoded sound, even when the start of the file was
  // readable.
  EXPECT_EQ(result.sound, nullptr);
  EXPECT_THAT(result.error, HasSubstr(GetParam().reason));
}

INSTANTIATE_TEST_SUITE_P(Files, Mp3DecoderBadInput,
                         ::testing::Values(BadInput{"empty.mp3", "empty"},
                                           BadInput{"text.mp3", "no MPEG audio"},
                                           BadInput{"random-bytes.mp3", "no MPEG audio"},
                                           BadInput{"riff-wave.mp3", "no MPEG audio"},
                                           BadInput{"id3-only.mp3", "no MPEG audio"},
                                           BadInput{"truncated.mp3", "truncated"},
                                           BadInput{"corrupt-middle.mp3", "damaged"}));

TEST(Mp3Decoder, RefusesEveryCutShortCopy) {
  const auto whole = readSoundData("sine440-mono-22050.mp3");
  Mp3Decoder decoder;
  // A cut inside the last frame or two may pass for the whole sound; anything shorter may not.
  for (std::size_t size = 1; size + 500 < whole.size(); size += 61) {
    // The span views the first bytes of the file without copying them. Steps of 61 bytes sample
    // the possible cuts instead of trying each one.
    auto result = decoder.decode(std::span(whole.data(), size));
    EXPECT_FALSE(result) << "cut at " << size << " of " << whole.size();
  }
}

TEST(Mp3Decoder, RefusesSoundsLongerThanItsLimit) {
  const auto bytes = readSoundData("sine440-mono-22050.mp3");
  // The limit is given in milliseconds but reported in seconds, so 1500 appears as 1.5 s. The
  // sound lasts 2000 ms.
  Mp3Decoder shortLimit(1500);
  auto refused = shortLimit.decode(bytes);
  EXPECT_FALSE(refused);
  EXPECT_THAT(refused.error, HasSubstr("longer than the limit of 1.5 s"));

  // 100 ms above the true length, more than the one frame by which the duration may differ.
  Mp3Decoder longLimit(2100);
  EXPECT_TRUE(longLimit.decode(bytes));
}

TEST(Mp3Decoder, DecodesTheSameWhenReusedAndAfterFailures) {
  const auto good = readSoundData("sine660-stereo-44100.mp3");
  // Its output is the reference, made before any failure could leave state behind.
  Mp3Decoder fresh;
  auto expected = fresh.decode(good);
  ASSERT_TRUE(expected) << expected.error;

  Mp3Decoder reused;
  EXPECT_TRUE(reused.decode(good));
  EXPECT_FALSE(reused.decode(readSoundData("truncated.mp3")));
  EXPECT_FALSE(reused.decode(readSoundData("corrupt-middle.mp3")));
  EXPECT_FALSE(reused.decode(readSoundData("random-bytes.mp3")));
  // A source with another rate and channel count comes in between, so leftover conversion state
  // would show in the next result.
  EXPECT_TRUE(reused.decode(readSoundData("sine440-mono-22050.mp3")));
  EXPECT_TRUE(reused.decode(good));
  auto again = reused.decode(good);
  ASSERT_TRUE(again) << again.error;
  ASSERT_EQ(again.sound->frames(), expected.sound->frames());
  // Compares exactly, without a tolerance: the same bytes must give the same samples whatever was
  // decoded before.
  EXPECT_TRUE(std::ranges::equal(again.sound->samples(), expected.sound->samples()));
}

}  // namespace
}  // namespace platform
