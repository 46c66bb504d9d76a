/*
 * Decodes images built in memory and checks that they become premultiplied ARGB bitmaps, or an
 * error that names its reason. The helpers in IoTestSupport.h encode the pictures, so the expected
 * pixels follow from the colours painted there. Good pictures go through decoded(), which turns an
 * error into a test failure and a null pointer. Bad bytes go straight to decodeImage() from a
 * table of named makers, and the exact side limit is probed through decodePng().
 */
#include "platform/io/ImageDecoder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "IoTestSupport.h"
#include "platform/io/JpegDecoder.h"
#include "platform/io/PngDecoder.h"

namespace platform::io {
namespace {

using ::testing::HasSubstr;
using namespace testing;

// Records a failure with EXPECT and carries on, so callers must ASSERT that the pointer is not
// null before they read pixels.
BitmapDataPtr decoded(const Bytes& bytes) {
  auto result = decodeImage(bytes);
  EXPECT_TRUE(result) << (result ? "" : result.error().reason);
  return result ? result.value() : nullptr;
}

TEST(ImageDecoder, PngGivesPremultipliedArgbPixels) {
  auto bitmap = decoded(makeSmallPng());
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(bitmap->width(), 3);
  EXPECT_EQ(bitmap->height(), 2);
  // PNG stores straight alpha, so the painted 0x80800000 is written as red 255 with alpha 128.
  // Getting 0x80 back shows that the decoder multiplies again: 255 * 128 / 255 = 128.
  EXPECT_EQ(bitmap->getPixel32(0, 0), 0x80800000u);
  EXPECT_EQ(bitmap->getPixel32(1, 0), 0xFF00FF00u);
  EXPECT_EQ(bitmap->getPixel32(2, 0), 0x00000000u);
  EXPECT_EQ(bitmap->getPixel32(2, 1), 0xFF0000FFu);
}

TEST(ImageDecoder, PngWithoutAlphaIsOpaque) {
  auto png = makePng(2, 2, CAIRO_FORMAT_RGB24, [](std::uint32_t* p, int, int) {
    // RGB24 ignores the top byte. Leaving it at 0 means the 0xFF expected below must come from the
    // decoder. A row of two pixels is 8 bytes without padding, so four pixels can be filled in one
    // run.
    for (int i = 0; i < 4; ++i) p[i] = 0x00123456;
  });
  auto bitmap = decoded(png);
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(bitmap->getPixel32(1, 1), 0xFF123456u);
}

TEST(ImageDecoder, PngAtTheSideLimitDecodesAndOneMoreIsRefused) {
  // Fills a single row, which is enough because both pictures are one pixel high.
  auto fill = [](std::uint32_t* p, int width, int) { std::fill(p, p + width, 0xFF336699); };
  auto atLimit = decodePng(makePng(16384, 1, CAIRO_FORMAT_ARGB32, fill));
  ASSERT_TRUE(atLimit) << atLimit.error().reason;
  EXPECT_EQ(atLimit.value()->getPixel32(16383, 0), 0xFF336699u);

  auto beyond = decodePng(makePng(16385, 1, CAIRO_FORMAT_ARGB32, fill));
  ASSERT_FALSE(beyond);
  EXPECT_THAT(beyond.error().reason, HasSubstr("too large"));
}

struct JpegCase {
  const char* name;
  JpegKind kind;
  std::uint32_t left;
  std::uint32_t right;
};

class JpegDecoding : public ::testing::TestWithParam<JpegCase> {};

TEST_P(JpegDecoding, GivesOpaquePixelsOfTheRightSizeAndColour) {
  auto bitmap = decoded(makeJpeg(GetParam().kind));
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(bitmap->width(), 32);
  EXPECT_EQ(bitmap->height(), 16);
  // The colours meet at x = 16. Columns 4 and 27 lie well inside the halves, away from the edge
  // where lossy coding may mix them.
  for (auto [x, expected] : {std::pair{4, GetParam().left}, std::pair{27, GetParam().right}}) {
    const auto pixel = bitmap->getPixel32(x, 8);
    // Alpha must be exact because JPEG carries none, while the colours get a tolerance of 8 for
    // compression loss.
    EXPECT_EQ(channel(pixel, 24), 0xFF);
    for (int shift : {16, 8, 0})
      EXPECT_NEAR(channel(pixel, shift), channel(expected, shift), 8) << std::hex << pixel << " at x " << std::dec << x;
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, JpegDecoding,
                         ::testing::Values(JpegCase{"Baseline", JpegKind::Baseline, 0xFFFF0000, 0xFF0000FF},
                                           JpegCase{"Progressive", JpegKind::Progressive, 0xFFFF0000, 0xFF0000FF},
                                           JpegCase{"Gray", JpegKind::Gray, 0xFF808080, 0xFF202020}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BadBytes {
  const char* name;
  std::function<Bytes()> make;
  const char* reason;
};

class BadImageBytes : public ::testing::TestWithParam<BadBytes> {};

TEST_P(BadImageBytes, GiveAnErrorWithTheReason) {
  auto result = decodeImage(GetParam().make());
  ASSERT_FALSE(result);
  // Only bytes are passed in, so there is no path to name; an error from requestImage() does carry
  // one.
  EXPECT_TRUE(result.error().path.empty());
  EXPECT_THAT(result.error().reason, HasSubstr(GetParam().reason));
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadImageBytes,
    ::testing::Values(
        BadBytes{"ZeroBytes", [] { return Bytes{}; }, "zero bytes"},
        BadBytes{"RandomBytes", [] { return randomBytes(4096); }, "not a PNG or JPEG"},
        BadBytes{"PngSignatureOnly", [] {
                   auto png = makeSmallPng();
                   // Keeps just the 8-byte signature: enough to be recognised as PNG, with no
                   // header chunk after it.
                   png.resize(8);
                   return png;
                 },
                 "truncated PNG header"},
        BadBytes{"PngCorruptHeader", [] { return scrambledAfter(makeSmallPng(), 8); }, "corrupt PNG header"},
        BadBytes{"PngTruncated", [] { return firstHalf(makeSmallPng()); }, "truncated PNG data"},
        BadBytes{"PngCorruptPictureData",
                 [] {
                   auto png = makeSmallPng();
                   // Counting from the end, IEND takes 12 bytes and the IDAT checksum 4, so this
                   // hits the last four bytes of IDAT data.
                   png[png.size() - 20] ^= 0x5A;  // inside the picture data: its checksum no longer holds
                   return png;
                 },
                 "corrupt PNG data"},
        BadBytes{"PngHugeDeclaredSize", [] { return makePngHeaderOnly(100000, 100000); }, "too large"},
        BadBytes{"PngTooManyPixels", [] { return makePngHeaderOnly(16384, 16384); }, "too large"},
        BadBytes{"PngZeroWidth", [] { return makePngHeaderOnly(0, 16); }, "without pixels"},
        BadBytes{"JpegCorruptHeader", [] { return scrambledAfter(makeJpeg(JpegKind::Baseline), 3); }, "corrupt JPEG"},
        BadBytes{"JpegTruncated", [] { return firstHalf(makeJpeg(JpegKind::Baseline)); }, "truncated JPEG"},
        BadBytes{"ProgressiveJpegTruncated", [] { return firstHalf(makeJpeg(JpegKind::Progressive)); },
                 "truncated JPEG"},
        BadBytes{"JpegMagicOnly", [] { return Bytes{0xFF, 0xD8, 0xFF}; }, "JPEG data"},
        BadBytes{"JpegHugeDeclaredSize", [] { return makeJpegDeclaring(60000, 60000); }, "too large"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform::io
