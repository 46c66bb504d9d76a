// Filtered pictures: kept while their subtree and transform stay the same, remade when either
// changes, and made from the whole subtree.
#include <gtest/gtest.h>

#include "FilterTestSupport.h"
#include "RenderTestSupport.h"
#include "platform/display/filters/GlowFilter.h"
#include "platform/render/ObjectPainters.h"

using namespace platform;
using namespace platform::testing;

namespace {

FilterPtr redGlow() { return std::make_shared<const GlowFilter>(); }

/** A glowing blue square (pixels 20..29) inside a container that tests may move. */
struct GlowScene : FilterScene {
  GlowScene() {
    outer = std::make_shared<Container>();
    stage->addChild(outer);
    square = rect(0x0000FF, 20, 20, 10, 10, 1, outer);
    square->setFilters({redGlow()});
    draw();
  }
  ContainerPtr outer;
  std::shared_ptr<Shape> square;
};

}  // namespace

TEST(SceneDrawerFilters, FilteredPictureIsReusedWhileNothingChanged) {
  GlowScene scene;
  EXPECT_EQ(scene.drawer.filterRuns(), 1u);
  std::uint32_t glow = scene.at(30, 25);
  scene.draw();
  scene.draw();
  EXPECT_EQ(scene.drawer.filterRuns(), 1u);
  EXPECT_EQ(scene.at(30, 25), glow);
  EXPECT_EQ(scene.at(25, 25), kBlue);
}

TEST(SceneDrawerFilters, FilteredPictureIsRemadeWhenTheSubtreeChanges) {
  GlowScene scene;
  scene.square->graphics().clear();
  scene.square->graphics().beginFill(0x00FF00);
  scene.square->graphics().drawRect(20, 20, 10, 10);
  scene.square->graphics().endFill();
  scene.draw();
  EXPECT_EQ(scene.drawer.filterRuns(), 2u);
  EXPECT_EQ(scene.at(25, 25), kGreen);
}

TEST(SceneDrawerFilters, FilteredPictureIsRemadeWhenTheFiltersChange) {
  GlowScene scene;
  scene.square->setFilters({std::make_shared<const GlowFilter>(GlowFilter::Settings{.color = 0x00FF00})});
  scene.draw();
  EXPECT_EQ(scene.drawer.filterRuns(), 2u);
  EXPECT_TRUE(colourNear(scene.colour(30, 25), kGreen, 4));
}

TEST(SceneDrawerFilters, WholePixelMoveOfAnAncestorKeepsThePicture) {
  GlowScene scene;
  std::uint32_t glow = scene.at(30, 25);
  scene.outer->setX(7);
  scene.outer->setY(-3);
  scene.draw();
  EXPECT_EQ(scene.drawer.filterRuns(), 1u);
  EXPECT_EQ(scene.at(37, 22), glow);
  EXPECT_EQ(scene.at(32, 22), kBlue);
  EXPECT_EQ(scene.alpha(22, 28), 0);
}

TEST(SceneDrawerFilters, FractionalMoveOrScaleRemakesThePicture) {
  GlowScene scene;
  scene.outer->setX(0.5);
  scene.draw();
  EXPECT_EQ(scene.drawer.filterRuns(), 2u);
  scene.outer->setScaleX(1.5);
  scene.draw();
  EXPECT_EQ(scene.drawer.filterRuns(), 3u);
}

TEST(SceneDrawerFilters, ObjectMovedItselfIsDrawnWhereItIsNow) {
  GlowScene scene;
  std::uint32_t glow = scene.at(30, 25);
  scene.square->setX(10);
  scene.draw();
  EXPECT_EQ(scene.at(40, 25), glow);
  EXPECT_EQ(scene.at(35, 25), kBlue);
  EXPECT_EQ(scene.alpha(22, 25), 0);
}

TEST(SceneDrawerFilters, MoveThatBringsMoreIntoViewRemakesThePicture) {
  // The square starts half off the surface, where its picture holds only what could show.
  FilterScene scene;
  auto outer = std::make_shared<Container>();
  scene.stage->addChild(outer);
  scene.rect(0x0000FF, 20, 20, 10, 10, 1, outer)->setFilters({redGlow()});
  outer->setX(-25);
  scene.draw();
  outer->setX(-15);
  scene.draw();
  EXPECT_EQ(scene.drawer.filterRuns(), 2u);
  EXPECT_EQ(scene.at(5, 25), kBlue);
  EXPECT_EQ(scene.at(14, 25), kBlue);
  EXPECT_GT(scene.alpha(4, 25), 100);
}

TEST(SceneDrawerFilters, PictureOfAnObjectNoLongerDrawnIsLetGo) {
  GlowScene scene;
  scene.square->setVisible(false);
  scene.draw();
  scene.square->setVisible(true);
  scene.draw();
  EXPECT_EQ(scene.drawer.filterRuns(), 2u);
}

TEST(SceneDrawerFilters, FilterOnAContainerAppliesToTheWholeSubtree) {
  FilterScene scene;
  auto group = std::make_shared<Container>();
  scene.stage->addChild(group);
  scene.rect(0x0000FF, 10, 20, 10, 10, 1, group);
  scene.rect(0x00FF00, 20, 20, 10, 10, 1, group);  // touching the first
  scene.rect(0x0000FF, 45, 20, 10, 10, 1, group);
  group->setFilters({redGlow()});
  scene.draw();
  EXPECT_GT(scene.alpha(9, 25), 100);   // left of the first child
  EXPECT_GT(scene.alpha(30, 25), 100);  // right of the second
  EXPECT_GT(scene.alpha(44, 25), 100);  // left of the third
  // Where the children meet, the group is opaque, so nothing of its glow shows.
  EXPECT_EQ(scene.at(19, 25), kBlue);
  EXPECT_EQ(scene.at(20, 25), kGreen);
  // A change to a child remakes the group's picture.
  std::uint64_t runs = scene.drawer.filterRuns();
  group->getChildAt(2)->setY(30);
  scene.draw();
  EXPECT_EQ(scene.drawer.filterRuns(), runs + 1);
  EXPECT_EQ(scene.alpha(50, 25), 0);
  EXPECT_EQ(scene.at(50, 55), kBlue);
}

TEST(SceneDrawerFilters, GroupAlphaFadesTheObjectAndItsGlowAlike) {
  GlowScene scene;
  int glow = scene.alpha(30, 25);
  scene.square->setAlpha(0.5);
  scene.draw();
  EXPECT_NEAR(scene.alpha(30, 25), glow / 2, 2);
  EXPECT_NEAR(scene.alpha(25, 25), 128, 1);
}

TEST(SceneDrawerFilters, RendererShowsTheGlowOverTheStage) {
  Scene scene(64, 64);
  auto shape = scene.add();
  shape->graphics().beginFill(0x0000FF);
  shape->graphics().drawRect(20, 20, 10, 10);
  shape->graphics().endFill();
  shape->setFilters({redGlow()});
  scene.draw();
  std::uint32_t glow = scene.at(30, 25);
  EXPECT_EQ((glow >> 16) & 0xFF, 0xFFu);
  EXPECT_LT(glow & 0xFF, 0x80u);  // red laid over the white stage
  EXPECT_EQ(scene.at(25, 25), kBlue);
  EXPECT_EQ(scene.at(40, 25), kWhite);
}

namespace {

/** A kind the renderer does not know, painted by a registered painter as its content box. */
class PaintedBox : public DisplayObject {
 public:
  Rectangle contentBounds() const override { return {0, 0, 10, 10}; }
};

}  // namespace

TEST(SceneDrawerFilters, ObjectsPaintedFromElsewhereTakeFiltersToo) {
  registerObjectPainter(typeid(PaintedBox), [](cairo_t* cr, const DisplayObject&) {
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_rectangle(cr, 0, 0, 10, 10);
    cairo_fill(cr);
  });
  FilterScene scene;
  auto box = std::make_shared<PaintedBox>();
  box->setX(20);
  box->setY(20);
  box->setFilters({redGlow()});
  scene.stage->addChild(box);
  scene.draw();
  EXPECT_EQ(scene.at(25, 25), kBlue);
  EXPECT_GT(scene.alpha(30, 25), 100);
  EXPECT_TRUE(colourNear(scene.colour(30, 25), kRed, 4));
}
