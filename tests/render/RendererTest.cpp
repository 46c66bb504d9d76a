/*
 * Drives the renderer through whole frames and checks pixels of its surface. One group of tests
 * covers where the stage lands on a surface of another shape; another covers when a frame counts
 * as out of date. The redraw tests share a pattern: draw once so that the renderer is up to date,
 * change one thing, then ask needsRedraw() or let renderIfNeeded() draw and report whether it did.
 * The rest cover broken geometry, drawing a subtree alone and writing a PNG.
 */
#include "platform/render/Renderer.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Container.h"
#include "RenderTestSupport.h"

using namespace platform;
using namespace platform::testing;

TEST(Renderer, LetterboxesTheStageWithBlackBars) {
  Scene scene(8, 6, 0xFFFFFF);
  scene.renderer.setSize(16, 16);  // scale 2: the design area is 16 x 12 at y = 2
  auto shape = scene.add();
  shape->graphics().beginFill(0xFF0000);
  // Doubled and moved down by 2, this covers x 0..8 and y 2..8 of the surface, so (7, 7) is its
  // last red pixel and (8, 8) is already stage white.
  shape->graphics().drawRect(0, 0, 4, 3);
  scene.draw();
  EXPECT_EQ(scene.at(8, 0), kBlack);
  EXPECT_EQ(scene.at(8, 1), kBlack);
  EXPECT_EQ(scene.at(8, 14), kBlack);
  EXPECT_EQ(scene.at(15, 15), kBlack);
  EXPECT_EQ(scene.at(1, 2), kRed);
  EXPECT_EQ(scene.at(7, 7), kRed);
  EXPECT_EQ(scene.at(8, 8), kWhite);
  EXPECT_EQ(scene.at(15, 13), kWhite);
}

TEST(Renderer, ContentBeyondTheStageStaysOutOfTheBars) {
  Scene scene(8, 8);
  scene.renderer.setSize(16, 8);  // pillarbox: the stage at x 4..12
  auto shape = scene.add();
  shape->graphics().beginFill(0xFF0000);
  // In surface pixels this reaches from x = -4 to 20, across both bars, so they stay black only if
  // drawing is clipped to the stage area.
  shape->graphics().drawRect(-8, 0, 24, 8);
  scene.draw();
  EXPECT_EQ(scene.at(3, 4), kBlack);
  EXPECT_EQ(scene.at(4, 4), kRed);
  EXPECT_EQ(scene.at(11, 4), kRed);
  EXPECT_EQ(scene.at(12, 4), kBlack);
}

TEST(Renderer, NeedsRedrawOnlyAfterAChange) {
  Scene scene;
  auto shape = scene.add();
  shape->graphics().beginFill(0xFF0000);
  shape->graphics().drawRect(0, 0, 8, 8);
  // Nothing has been drawn yet, so the first frame is due.
  EXPECT_TRUE(scene.renderer.needsRedraw(*scene.stage));
  scene.draw();
  EXPECT_FALSE(scene.renderer.needsRedraw(*scene.stage));
  EXPECT_FALSE(scene.renderer.renderIfNeeded(*scene.stage));
  shape->setX(4);
  EXPECT_TRUE(scene.renderer.needsRedraw(*scene.stage));
  EXPECT_TRUE(scene.renderer.renderIfNeeded(*scene.stage));
  // The square now covers x 4..12. Before the move x = 10 was white, so red here proves that the
  // new frame was really drawn.
  EXPECT_EQ(scene.at(10, 4), kRed);
  EXPECT_FALSE(scene.renderer.needsRedraw(*scene.stage));
}

namespace {

/** A red square on the stage and, inside a hidden box, a shape (moved by code) over a second one. */
struct HiddenBoxScene : Scene {
  // The box is hidden before the first draw, and that draw comes last, so a test starts with an
  // up-to-date frame in which the inner shape has not been shown.
  HiddenBoxScene() {
    square = add();
    square->graphics().beginFill(0xFF0000);
    square->graphics().drawRect(0, 0, 8, 8);
    box = add<Container>();
    box->setVisible(false);
    inner = add(box);
    inner->graphics().beginFill(0x0000FF);
    inner->graphics().drawRect(16, 16, 8, 8);
    // An empty second child, which stays in the box when the "ChildRemoved" case takes away index
    // 0, the inner shape.
    add(box);
    draw();
  }
  std::shared_ptr<Shape> square;
  std::shared_ptr<Container> box;
  std::shared_ptr<Shape> inner;
};

struct HiddenChange {
  const char* name;
  // A plain function pointer is enough because the lambdas in the table capture nothing.
  void (*change)(HiddenBoxScene&);
};

class RendererHiddenChange : public ::testing::TestWithParam<HiddenChange> {};

}  // namespace

// A change inside the hidden box cannot alter the picture, so it must not cost a frame. Showing
// the box afterwards must still cause one, whatever was changed while it was hidden.
TEST_P(RendererHiddenChange, NeedsNoRedrawUntilTheBoxShows) {
  HiddenBoxScene scene;
  GetParam().change(scene);
  EXPECT_FALSE(scene.renderer.needsRedraw(*scene.stage));
  scene.box->setVisible(true);
  EXPECT_TRUE(scene.renderer.renderIfNeeded(*scene.stage));
  EXPECT_EQ(scene.at(0, 0), kRed);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RendererHiddenChange,
    ::testing::Values(
        HiddenChange{"Moved", [](HiddenBoxScene& s) { s.inner->setX(3); }},
        HiddenChange{"Redrawn",
                     [](HiddenBoxScene& s) {
                       s.inner->graphics().clear();
                       s.inner->graphics().beginFill(0x00FF00);
                       s.inner->graphics().drawRect(16, 16, 8, 8);
                     }},
        HiddenChange{"ChildAdded", [](HiddenBoxScene& s) { s.add(s.box)->graphics().drawCircle(4, 4, 2); }},
        HiddenChange{"ChildRemoved", [](HiddenBoxScene& s) { s.box->removeChildAt(0); }},
        HiddenChange{"BoxMoved", [](HiddenBoxScene& s) { s.box->setY(5); }}),
    [](const auto& info) { return std::string(info.param.name); });

// What counts is whether the picture changes: hiding the square and showing the box do change it,
// while removing the square afterwards does not, since it is already hidden.
TEST(Renderer, HidingOrShowingNeedsARedrawAndTakingAwayAHiddenObjectNone) {
  HiddenBoxScene scene;
  scene.square->setVisible(false);
  EXPECT_TRUE(scene.renderer.renderIfNeeded(*scene.stage));
  EXPECT_EQ(scene.at(0, 0), kWhite);
  scene.box->setVisible(true);
  EXPECT_TRUE(scene.renderer.renderIfNeeded(*scene.stage));
  // The inner square covers 16..24 both ways.
  EXPECT_EQ(scene.at(20, 20), kBlue);
  scene.stage->removeChild(scene.square.get());
  EXPECT_FALSE(scene.renderer.needsRedraw(*scene.stage));
}

TEST(Renderer, ChangesOffTheStageNeedNoRedraw) {
  Scene scene;
  scene.draw();
  // This container is never added to the stage, so neither its child nor its alpha can affect the
  // frame.
  auto loose = std::make_shared<Container>();
  loose->addChild(std::make_shared<Shape>())->setX(4);
  loose->setAlpha(0.5);
  EXPECT_FALSE(scene.renderer.needsRedraw(*scene.stage));
}

TEST(Renderer, AHiddenMaskStillMasksAndItsChangesRedraw) {
  Scene scene;
  auto square = scene.add();
  square->graphics().beginFill(0xFF0000);
  square->graphics().drawRect(0, 0, 16, 16);
  auto mask = scene.add();
  // The mask's colour is of no account; its outline decides what shows.
  mask->graphics().beginFill(0);
  mask->graphics().drawRect(0, 0, 8, 8);
  mask->setVisible(false);
  square->setMask(mask);
  scene.draw();
  EXPECT_EQ(scene.at(12, 4), kWhite);
  // Twice the width takes the mask from x 0..8 to 0..16, which brings x = 12 inside. The mask is
  // invisible, yet its change must count as a change to the picture.
  mask->setScaleX(2);
  EXPECT_TRUE(scene.renderer.renderIfNeeded(*scene.stage));
  EXPECT_EQ(scene.at(12, 4), kRed);
}

TEST(Renderer, NeedsRedrawAfterAResize) {
  Scene scene;
  scene.draw();
  scene.renderer.setSize(64, 64);
  EXPECT_TRUE(scene.renderer.needsRedraw(*scene.stage));
}

TEST(Renderer, NeedsRedrawForAnotherStage) {
  Scene scene;
  scene.draw();
  // It has the same size as the drawn stage, so the size alone cannot tell the renderer that the
  // frame belongs to another stage.
  Stage other(32, 32);
  EXPECT_TRUE(scene.renderer.needsRedraw(other));
}

TEST(Renderer, NeedsRedrawWhenTheStageColourChanges) {
  Scene scene;
  scene.draw();
  scene.stage->setColor(0x00FF00);
  EXPECT_TRUE(scene.renderer.renderIfNeeded(*scene.stage));
  EXPECT_EQ(scene.at(4, 4), kGreen);
}

TEST(Renderer, NeedsRedrawWhenAShownBitmapsPixelsChange) {
  Scene scene;
  auto data = std::make_shared<BitmapData>(4, 4, kRed);
  scene.stage->addChild(std::make_shared<Bitmap>(data));
  scene.draw();
  EXPECT_FALSE(scene.renderer.needsRedraw(*scene.stage));
  // The change is made on the pixel data and not on any display object, so the renderer has to
  // notice it through the bitmap that shows the data.
  data->setPixel32(1, 1, kBlue);
  EXPECT_TRUE(scene.renderer.renderIfNeeded(*scene.stage));
  EXPECT_EQ(scene.at(1, 1), kBlue);
  EXPECT_FALSE(scene.renderer.needsRedraw(*scene.stage));
}

// A scale of 0 flattens a shape to nothing and a NaN position has no place on the surface. Both
// shapes come before the red one, so red at (4, 4) shows that drawing carries on after them, and
// white at (20, 20) that neither leaves a mark.
TEST(Renderer, DegenerateTransformDoesNotSpoilTheFrame) {
  Scene scene;
  auto flat = scene.add();
  flat->setScaleY(0);
  flat->graphics().beginFill(0x0000FF);
  flat->graphics().drawRect(0, 0, 32, 32);
  auto nan = scene.add();
  nan->setX(std::nan(""));
  nan->graphics().beginFill(0x0000FF);
  nan->graphics().drawRect(0, 0, 32, 32);
  auto shape = scene.add();
  shape->graphics().beginFill(0xFF0000);
  shape->graphics().drawRect(0, 0, 8, 8);
  scene.draw();
  EXPECT_EQ(scene.at(4, 4), kRed);
  EXPECT_EQ(scene.at(20, 20), kWhite);
  // A second frame shows that no bad state is carried over from the first.
  scene.draw();
  EXPECT_EQ(scene.at(4, 4), kRed);
}

// NaN, infinity and numbers far beyond any surface go into one path with both a line and a fill.
// Where that path lands is not checked; what matters is that the square drawn after it comes out
// right in three frames running.
TEST(Renderer, WildCoordinatesDoNotSpoilTheFrame) {
  Scene scene;
  auto wild = scene.add();
  wild->graphics().lineStyle(2, 0x0000FF);
  wild->graphics().beginFill(0x0000FF);
  wild->graphics().moveTo(std::nan(""), 4);
  wild->graphics().lineTo(1e12, -1e12);
  wild->graphics().curveTo(INFINITY, 3, 5, std::nan(""));
  wild->graphics().lineTo(-1e300, 1e300);
  wild->graphics().endFill();
  auto shape = scene.add();
  shape->graphics().beginFill(0xFF0000);
  shape->graphics().drawRect(0, 0, 8, 8);
  for (int frame = 0; frame < 3; ++frame) {
    scene.draw();
    EXPECT_EQ(scene.at(4, 4), kRed);
  }
}

TEST(Renderer, RenderObjectDrawsASubtreeWhereItStandsOverThePixels) {
  Renderer renderer(16, 16);
  auto stage = std::make_shared<Stage>(8, 8);
  auto box = std::make_shared<Container>();
  box->setX(2);
  stage->addChild(box);
  auto shape = std::make_shared<Shape>();
  shape->graphics().beginFill(0xFF0000);
  shape->graphics().drawRect(0, 0, 2, 2);
  box->addChild(shape);
  // The parent's offset counts too: the shape stands at x 2..4, y 0..2 on the stage, and the
  // matrix doubles that to x 4..8, y 0..4. So (4, 0) and (7, 3) are opposite corners of the red
  // area.
  renderer.renderObject(*shape, Matrix::scaling(2, 2));
  EXPECT_EQ(renderer.surface().pixel(4, 0), kRed);
  EXPECT_EQ(renderer.surface().pixel(7, 3), kRed);
  EXPECT_EQ(renderer.surface().pixel(1, 1), 0u);  // untouched, still transparent
  // Drawing one object is no frame of the stage, so the stage is still due.
  EXPECT_TRUE(renderer.needsRedraw(*stage));
}

TEST(Renderer, WritesThePictureAsPng) {
  Scene scene(8, 8);
  auto shape = scene.add();
  shape->graphics().beginFill(0xFF0000);
  shape->graphics().drawRect(0, 0, 4, 8);
  scene.draw();
  auto path = std::filesystem::path(TAVRIN_BINARY_DIR) / "render-test-shot.png";
  scene.renderer.writePng(path.string());
  cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
  // This must stop the test on failure, because a cairo surface in error has no pixel data to read
  // below.
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(png), 8);
  // Both pixels lie in the first row, so the stride is not needed. The pointer belongs to the
  // surface and is valid until it is destroyed.
  auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(png));
  EXPECT_EQ(row[1], kRed);
  EXPECT_EQ(row[6], kWhite);
  cairo_surface_destroy(png);
  std::filesystem::remove(path);
}

TEST(Renderer, WritePngReportsAFileItCannotWrite) {
  Scene scene(4, 4);
  scene.draw();
  EXPECT_THROW(scene.renderer.writePng("/nonexistent-folder/shot.png"), std::runtime_error);
}
