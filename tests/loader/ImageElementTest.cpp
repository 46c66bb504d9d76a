// Pictures placed by module documents: where they stand, and what they cost the module.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Diagnostics.h"
#include "platform/display/Bitmap.h"
#include "platform/loader/ModuleDocument.h"
#include "platform/loader/ModuleImages.h"
#include "platform/time/Loop.h"
#include "tests/io/IoTestSupport.h"
#include "tests/render/RenderTestSupport.h"

using namespace platform;
using namespace platform::loader;
using platform::io::testing::ScratchFolder;
using platform::testing::colourNear;
using platform::testing::kRed;
using platform::testing::kWhite;
using platform::testing::Scene;

namespace {

// The colour is taken as premultiplied ARGB. With an alpha of 0xFF, as passed in these tests, that
// equals the plain colour.
io::Bytes solidPng(int width, int height, std::uint32_t argb) {
  return io::testing::makePng(width, height, CAIRO_FORMAT_ARGB32, [argb](std::uint32_t* pixels, int w, int h) {
    // ARGB32 rows have no padding, so w * h pixels form one run. Widening w first keeps the
    // product out of int.
    std::fill(pixels, pixels + std::size_t(w) * h, argb);
  });
}

class ImageElementTest : public ::testing::Test {
 protected:
  // The class space, main loop and reporter are shared by the whole process, so they are reset
  // both before and after a test.
  void SetUp() override {
    ClassSpace::resetForTests();
    Loop::main().reset();
    setReporter([this](std::string_view line) { lines.emplace_back(line); });
  }
  void TearDown() override {
    setReporter(nullptr);
    Loop::main().reset();
    ClassSpace::resetForTests();
  }

  std::shared_ptr<Container> build(const std::string& body) {
    std::string text = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">)svg" + body + "</svg>";
    // page.svg is not written to disk; its path only gives the folder in which the picture names
    // are looked up.
    module = ModuleDocument::build(doc::parseDocument(text, (folder / "page.svg").string()), nullptr);
    auto root = std::dynamic_pointer_cast<Container>(module->createRoot());
    // Pictures arrive on later turns, and work done in one turn may post more, so the loop is run
    // several times.
    for (int turn = 0; turn < 4; ++turn) Loop::main().runPosted();
    return root;
  }

  // Declared before module, so the folder is removed only after the module is destroyed.
  ScratchFolder folder;
  std::shared_ptr<ModuleDocument> module;
  std::vector<std::string> lines;
};

}  // namespace

TEST_F(ImageElementTest, APictureIsDrawnAtItsBoxCornerInsideItsTransform) {
  folder.write("red.png", solidPng(20, 10, 0xFFFF0000));
  auto root = build(R"svg(<image x="100" y="50" width="40" height="20" href="red.png"/>
      <g transform="translate(0 60)"><image x="10" y="10" width="20" height="10" href="red.png"/></g>)svg");
  ASSERT_TRUE(root);
  Scene scene(200, 100);
  scene.stage->addChild(root);
  scene.draw();
  // The box covers 100 to 140 by 50 to 70. An unscaled 20 by 10 picture would end just before this
  // point, so red here shows that it is stretched to its box.
  EXPECT_TRUE(colourNear(scene.at(120, 60), kRed));
  EXPECT_TRUE(colourNear(scene.at(102, 52), kRed));
  EXPECT_TRUE(colourNear(scene.at(98, 60), kWhite));
  EXPECT_TRUE(colourNear(scene.at(142, 60), kWhite));
  // The group moves the second box from (10, 10) to (10, 70), so it covers 10 to 30 by 70 to 80,
  // and (20, 65) below lies just above it.
  EXPECT_TRUE(colourNear(scene.at(20, 75), kRed));
  EXPECT_TRUE(colourNear(scene.at(5, 5), kWhite));
  EXPECT_TRUE(colourNear(scene.at(20, 65), kWhite));
}

TEST_F(ImageElementTest, APicturePlacedManyTimesIsDecodedOnce) {
  folder.write("red.png", solidPng(20, 10, 0xFFFF0000));
  std::string body;
  // Two spellings of one file, with and without a size, give 32 placements that must share a
  // single picture.
  for (int i = 0; i < 16; ++i) body += R"svg(<image width="20" height="10" href="red.png"/><image href="./red.png"/>)svg";
  auto root = build(body);
  ASSERT_EQ(root->numChildren(), 32);
  auto first = std::dynamic_pointer_cast<Bitmap>(root->getChildAt(0))->bitmapData();
  ASSERT_TRUE(first);
  // Compares pointers, not pixels: a second decode would give equal pixels in another object.
  for (const auto& child : root->children()) EXPECT_EQ(std::dynamic_pointer_cast<Bitmap>(child)->bitmapData(), first);

  // A page made again later takes the decoded picture too.
  auto again = std::dynamic_pointer_cast<Container>(module->createRoot());
  for (int turn = 0; turn < 2; ++turn) Loop::main().runPosted();
  EXPECT_EQ(std::dynamic_pointer_cast<Bitmap>(again->getChildAt(0))->bitmapData(), first);
}

TEST_F(ImageElementTest, PicturesPastTheModuleAllowanceAreRefusedAndReportedOnce) {
  folder.write("small.png", solidPng(10, 10, 0xFF00FF00));
  folder.write("large.png", solidPng(15, 15, 0xFF00FF00));
  // small.png takes 10 * 10 = 100 of the 300 pixels and leaves 200. large.png needs 15 * 15 = 225
  // and is refused, which is why the message below speaks of 200 pixels.
  auto images = std::make_shared<ModuleImages>(300);
  std::vector<std::shared_ptr<Bitmap>> bitmaps;
  int shown = 0;
  // The refused and the missing picture are each asked for twice, yet two report lines are
  // expected in all.
  for (const char* name : {"small.png", "large.png", "large.png", "missing.png", "missing.png"}) {
    bitmaps.push_back(std::make_shared<Bitmap>());
    images->show(folder / name, bitmaps.back(), [&shown](Bitmap& bitmap, const BitmapDataPtr& data) {
      bitmap.setBitmapData(data);
      ++shown;
    });
  }
  EXPECT_EQ(shown, 0);  // never inside the call
  for (int turn = 0; turn < 4; ++turn) Loop::main().runPosted();
  EXPECT_EQ(shown, 1);
  // Only the picture that was shown counts against the allowance.
  EXPECT_EQ(images->pixels(), 100u);
  EXPECT_FALSE(bitmaps[1]->bitmapData());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("large.png: image too large (15x15; at most 16384 a side and 200 pixels) (the module's "
                          "pictures hold at most 300 pixels in all)"),
            std::string::npos)
      << lines[0];
  EXPECT_NE(lines[1].find("Image load failed: " + (folder / "missing.png").string()), std::string::npos) << lines[1];
}
