// Pictures of drawings that stay the same: the frames drawn from them must look exactly like
// frames drawn path by path.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/Container.h"
#include "FilterTestSupport.h"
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

/** The art, moved by (dx, dy), drawn path by path: first drawn a quarter pixel away, then moved to
 *  its place, so that no drawing has a picture for the frame that lands there. */
std::vector<std::uint32_t> drawnDirectly(double dx = 0, double dy = 0) {
  Scene scene(64, 64);
  auto page = buildArt(*scene.stage);
  page->setX(page->x() + dx + 0.25);
  page->setY(page->y() + dy);
  scene.draw();
  page->setX(page->x() - 0.25);
  scene.draw();
  return pixels(scene.renderer);
}

}  // namespace

TEST(GraphicsRasterCache, PictureFramesMatchDirectDrawing) {
  Scene scene(64, 64);
  buildArt(*scene.stage);
  const auto direct = drawnDirectly();
  scene.draw();  // pictures made at the first drawing
  EXPECT_EQ(differingPixels(pixels(scene.renderer), direct), 0);
  scene.draw();  // pictures reused
  EXPECT_EQ(differingPixels(pixels(scene.renderer), direct), 0);
}

TEST(GraphicsRasterCache, StillDrawingGetsItsPictureAtItsFirstDrawing) {
  FilterScene scene;
  scene.rect(0xFF0000, 4, 4, 20, 10);
  scene.draw();
  const std::size_t held = scene.drawer.pictureBytes();
  EXPECT_GT(held, 0u);
  scene.draw();
  EXPECT_EQ(scene.drawer.pictureBytes(), held);
}

TEST(GraphicsRasterCache, DrawingThatKeepsChangingIsDrawnWithoutPicturesUntilItRests) {
  FilterScene scene;
  auto shape = scene.rect(0xFF0000, 4, 4, 20, 10);
  scene.draw();
  for (double x : {0.5, 1.25, 2.75}) {
    shape->setX(x);
    scene.draw();
    EXPECT_EQ(scene.drawer.pictureBytes(), 0u) << x;
  }
  scene.draw();
  EXPECT_GT(scene.drawer.pictureBytes(), 0u);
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
  scene.draw();  // path by path, the old pictures let go
  EXPECT_EQ(differingPixels(pixels(scene.renderer), drawnDirectly(0.5)), 0);
  scene.draw();  // pictures at the new place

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
