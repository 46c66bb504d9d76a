/*
 * Sends real files from a scratch folder through requestImage() and checks what reaches the image
 * callback, the error callback and the reporter. Nothing may arrive inside the call: results come
 * when turn() runs the work posted to the main loop. The tests therefore make their requests, turn
 * the loop once and then look at the lists the fixture collects.
 */
#include "platform/io/ImageRequest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "RequestFixture.h"

namespace platform::io {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;
using namespace testing;

class ImageRequestTest : public RequestFixture {
 protected:
  // The callback holds a bare this, so it must not outlive the fixture. RequestFixture resets the
  // main loop in TearDown, before the members are destroyed.
  std::function<void(BitmapDataPtr)> collectImage() {
    return [this](BitmapDataPtr image) { images.push_back(std::move(image)); };
  }
  std::vector<BitmapDataPtr> images;
};

TEST_F(ImageRequestTest, DeliversDecodedImagesOnALaterTurn) {
  requestImage(folder.write("picture.png", makeSmallPng()), collectImage(), collectError());
  requestImage(folder.write("photo.jpg", makeJpeg(JpegKind::Baseline)), collectImage(), collectError());
  // Both files are already complete on disk, so an empty list here shows that delivery waits for
  // the loop.
  EXPECT_TRUE(images.empty());
  turn();
  ASSERT_EQ(images.size(), 2u);
  ASSERT_NE(images[0], nullptr);
  EXPECT_EQ(images[0]->width(), 3);
  EXPECT_EQ(images[0]->height(), 2);
  EXPECT_EQ(images[0]->getPixel32(0, 0), 0x80800000u);
  ASSERT_NE(images[1], nullptr);
  EXPECT_EQ(images[1]->width(), 32);
  EXPECT_EQ(images[1]->height(), 16);
  // Shift 16 picks the red channel, and x = 4 lies in the red half. Lossy coding leaves it near
  // 255, hence a bound and not an exact value.
  EXPECT_GT(channel(images[1]->getPixel32(4, 8), 16), 240);
  EXPECT_TRUE(errors.empty());
  EXPECT_TRUE(reports.empty());
}

TEST_F(ImageRequestTest, ChoosesTheDecoderByContentNotName) {
  requestImage(folder.write("png-inside.jpg", makeSmallPng()), collectImage(), collectError());
  requestImage(folder.write("jpeg-inside.png", makeJpeg(JpegKind::Baseline)), collectImage(), collectError());
  turn();
  // If an image is missing, the first error delivered is printed to tell why.
  ASSERT_EQ(images.size(), 2u) << (errors.empty() ? "" : errors[0].text());
  EXPECT_EQ(images[0]->width(), 3);
  EXPECT_EQ(images[1]->width(), 32);
}

TEST_F(ImageRequestTest, GoneOwnerGetsNoCallback) {
  auto owner = std::make_shared<Object>();
  requestImage(folder.write("picture.png", makeSmallPng()), collectImage(), collectError(), owner);
  requestImage(folder.write("bad.png", randomBytes(64)), collectImage(), collectError(), owner);
  // Gives up the test's only reference before the loop turns. A request that kept its owner alive
  // would still call back and fail the test. One file is good and one bad, so both callbacks are
  // covered, and even the bad one must go unreported.
  owner.reset();
  turn();
  EXPECT_TRUE(images.empty());
  EXPECT_TRUE(errors.empty());
  EXPECT_TRUE(reports.empty());
}

TEST_F(ImageRequestTest, NeedsACompletionCallback) {
  // The path names no file either, yet the call must throw at once and not treat this as a failed
  // load.
  EXPECT_THROW(requestImage(missingFile(folder), nullptr), std::invalid_argument);
}

struct BadImageFile {
  const char* name;
  FileMaker make;
  const char* reason;
};

// Uses WithParamInterface because the fixture already derives from Test; TestWithParam would bring
// in a second Test base.
class BadImageFiles : public ImageRequestTest, public ::testing::WithParamInterface<BadImageFile> {};

TEST_P(BadImageFiles, GiveTheErrorOnALaterTurnAndReportIt) {
  const auto path = GetParam().make(folder);
  requestImage(path, collectImage(), collectError());
  EXPECT_TRUE(errors.empty());
  turn();
  EXPECT_TRUE(images.empty());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].path, path);
  EXPECT_THAT(errors[0].reason, HasSubstr(GetParam().reason));
  // One failed load gives one error callback and one report, both carrying the same path and
  // reason.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_THAT(reports[0], StartsWith("Image load failed: " + path.string() + ": "));
  EXPECT_THAT(reports[0], HasSubstr(GetParam().reason));
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadImageFiles,
    ::testing::Values(
        BadImageFile{"PngCorruptHeader", fileOf("a.png", [] { return scrambledAfter(makeSmallPng(), 8); }),
                     "corrupt PNG header"},
        BadImageFile{"JpegCorruptHeader",
                     fileOf("a.jpg", [] { return scrambledAfter(makeJpeg(JpegKind::Baseline), 3); }), "corrupt JPEG"},
        BadImageFile{"PngTruncated", fileOf("b.png", [] { return firstHalf(makeSmallPng()); }), "truncated PNG"},
        BadImageFile{"JpegTruncated", fileOf("b.jpg", [] { return firstHalf(makeJpeg(JpegKind::Baseline)); }),
                     "truncated JPEG"},
        BadImageFile{"ZeroBytes", fileOf("c.png", [] { return Bytes{}; }), "zero bytes"},
        BadImageFile{"RandomBytes", fileOf("d.png", [] { return randomBytes(1000); }), "not a PNG or JPEG"},
        BadImageFile{"Directory", makeFolder, "a directory"},
        BadImageFile{"Missing", missingFile, "no such file"},
        BadImageFile{"PngHugeDeclaredSize", fileOf("e.png", [] { return makePngHeaderOnly(1u << 30, 1u << 30); }),
                     "too large"},
        BadImageFile{"JpegHugeDeclaredSize", fileOf("e.jpg", [] { return makeJpegDeclaring(65000, 65000); }),
                     "too large"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform::io
