// Pictures of drawings that stay the same: the frames drawn from them must look exactly like
// frames drawn path by path.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/Container.h"
#include "RenderTestSupport.h"

using namespace platform;
using namespace platform::testing;

namespace {

std::vector<std::uint32_t> pixels(const Renderer& renderer) {
  std::vector<std::uint32_t> all;
  for (int y = 0; y < renderer.height(); ++y) {
    for (int x = 0; x < renderer.width(); ++x) all.push_back(renderer.surface().pixel(x, y));
  }
  return all;
}

/** Pixels that differ by more than one step of 8-bit rounding: compositing a picture of a translucent fill
 *  and stroke rounds once where drawing them one after the other rounds twice. */
int differingPixels(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  int n = 0;
  for (std::size_t i = 0; i < a.size(); ++i) n += !colourNear(a[i], b[i], 1);
  return n;
}

/** Antialiased curves, strokes, translucency and gradients at fractional positions. */
ContainerPtr buildArt(Stage& stage) {
  auto page = std::make_shared<Container>();
  page->setX(3.25);
  page->setY(1.5);
  stage.addChild(page);
  auto gradient = std::make_shared<Gradient>();
  gradient->stops = {{0, 0xFF8800, 1}, {1, 0x0088FF, 0.5}};
  gradient->x2 = 40;
  for (int i = 0; i < 12; ++i) {
    auto shape = std::make_shared<Shape>();
    shape->setX(i * 5.3);
    shape->setY(i * 3.7);
    shape->setRotation(i * 17);
    auto& g = shape->graphics();
    g.lineStyle(1 + i % 3, 0x102030, 0.8, LineScaleMode::Normal, CapsStyle::Round, JointStyle::Miter);
    if (i % 2) {
      g.beginGradientFill(gradient, 0.9);
    } else {
      g.beginFill(0x33AA55 + i * 0x101010, 0.7);
    }
    g.drawCircle(8, 8, 4 + i);
    g.drawRoundRect(2, 2, 20, 12, 6, 6);
    g.endFill();
    page->addChild(shape);
  }
  return page;
}

}  // namespace

TEST(GraphicsRasterCache, PictureFramesMatchDirectDrawing) {
  Scene scene(64, 64);
  buildArt(*scene.stage);
  scene.draw();  // path by path
  auto direct = pixels(scene.renderer);
  scene.draw();  // pictures made
  EXPECT_EQ(differingPixels(pixels(scene.renderer), direct), 0);
  scene.draw();  // pictures reused
  EXPECT_EQ(differingPixels(pixels(scene.renderer), direct), 0);
}

TEST(GraphicsRasterCache, WholePixelMoveOfAnAncestorLandsExactly) {
  Scene scene(64, 64);
  auto page = buildArt(*scene.stage);
  scene.draw();
  scene.draw();
  page->setX(page->x() + 3);
  page->setY(page->y() - 2);
  scene.draw();

  Scene fresh(64, 64);
  auto moved = buildArt(*fresh.stage);
  moved->setX(moved->x() + 3);
  moved->setY(moved->y() - 2);
  fresh.draw();
  EXPECT_EQ(differingPixels(pixels(scene.renderer), pixels(fresh.renderer)), 0);
}

TEST(GraphicsRasterCache, FractionalMoveIsDrawnAnew) {
  Scene scene(64, 64);
  auto page = buildArt(*scene.stage);
  scene.draw();
  scene.draw();
  page->setX(page->x() + 0.5);
  scene.draw();

  Scene fresh(64, 64);
  auto moved = buildArt(*fresh.stage);
  moved->setX(moved->x() + 0.5);
  fresh.draw();
  EXPECT_EQ(differingPixels(pixels(scene.renderer), pixels(fresh.renderer)), 0);
}

TEST(GraphicsRasterCache, ChangedDrawingReplacesItsPicture) {
  Scene scene;
  auto shape = scene.add();
  shape->graphics().beginFill(0xFF0000);
  shape->graphics().drawCircle(16, 16, 8);
  scene.draw();
  scene.draw();
  shape->graphics().clear();
  shape->graphics().beginFill(0x0000FF);
  shape->graphics().drawCircle(16, 16, 8);
  scene.draw();
  EXPECT_EQ(scene.at(16, 16), kBlue);
}

TEST(GraphicsRasterCache, ShapeMovedByItselfShowsAtItsNewPlace) {
  Scene scene;
  auto shape = scene.add();
  shape->graphics().beginFill(0xFF0000);
  shape->graphics().drawCircle(8, 8, 6);
  scene.draw();
  scene.draw();
  shape->setX(16);
  scene.draw();
  EXPECT_EQ(scene.at(8, 8), kWhite);
  EXPECT_EQ(scene.at(24, 8), kRed);
}

TEST(GraphicsRasterCache, PictureFollowsItsBitmapFillsPixels) {
  auto bitmap = std::make_shared<BitmapData>(2, 2, kRed);
  Scene scene;
  auto shape = scene.add();
  shape->graphics().beginBitmapFill({bitmap, Matrix::scaling(8, 8), true, false});
  shape->graphics().drawCircle(16, 16, 12);
  scene.draw();
  scene.draw();
  bitmap->fill(kGreen);
  EXPECT_TRUE(scene.renderer.needsRedraw(*scene.stage));
  scene.draw();
  EXPECT_EQ(scene.at(16, 16), kGreen);
}
