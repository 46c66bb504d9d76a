// How the tree is drawn: order, transforms, alpha, visibility, masks, blending, colour
// transforms and cached pictures.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Container.h"
#include "RenderTestSupport.h"

using namespace platform;
using namespace platform::testing;

namespace {

// Ending the fill lets a shape take several rectangles, each with its own colour and alpha.
void rect(Graphics& g, unsigned rgb, double x, double y, double w, double h, double alpha = 1) {
  g.beginFill(rgb, alpha);
  g.drawRect(x, y, w, h);
  g.endFill();
}

}  // namespace

// The container's red lies under everything, green covers x 0..16 and blue x 8..24. At x = 12 the
// two children overlap and the later one wins; at x = 28 no child covers the red.
TEST(SceneDrawer, ChildrenDrawInOrderOverTheContainersOwnDrawing) {
  Scene scene;
  auto box = scene.add<Container>();
  rect(box->graphics(), 0xFF0000, 0, 0, 32, 32);
  rect(scene.add(box)->graphics(), 0x00FF00, 0, 0, 16, 32);
  rect(scene.add(box)->graphics(), 0x0000FF, 8, 0, 16, 32);
  scene.draw();
  EXPECT_EQ(scene.at(4, 4), kGreen);
  EXPECT_EQ(scene.at(12, 4), kBlue);
  EXPECT_EQ(scene.at(28, 4), kRed);
}

TEST(SceneDrawer, TransformsComposeDownTheTree) {
  Scene scene;
  auto box = scene.add<Container>();
  box->setX(10);
  box->setY(10);
  auto shape = scene.add(box);
  shape->setRotation(90);  // (x, y) -> (-y, x)
  // The scale works along the shape's own axes, before the rotation: 4 x 4 becomes 8 x 4, and the
  // quarter turn makes that 4 wide and 8 high. In the other order it would be 8 wide and 4 high.
  shape->setScaleX(2);
  rect(shape->graphics(), 0xFF0000, 0, 0, 4, 4);  // lands on x 6..10, y 10..18
  scene.draw();
  EXPECT_EQ(scene.at(8, 14), kRed);
  EXPECT_EQ(scene.at(8, 9), kWhite);
  EXPECT_EQ(scene.at(11, 14), kWhite);
  EXPECT_EQ(scene.at(8, 18), kWhite);
}

TEST(SceneDrawer, ShapeAlphaBlendsItsDrawing) {
  Scene scene;
  auto shape = scene.add();
  shape->setAlpha(0.5);
  rect(shape->graphics(), 0xFF0000, 0, 0, 32, 32);
  scene.draw();
  // Half red over white keeps red at 255 and leaves green and blue at about 128, which is 0x80.
  EXPECT_TRUE(colourNear(scene.at(16, 16), 0xFFFF8080, 2));
}

// The children overlap at x 12..20. If each were blended with the stage by itself, the white there
// would be halved twice and green and blue would end near 0x40 in place of 0x80. So the children
// are first drawn together at full strength and the result is blended once.
TEST(SceneDrawer, ContainerAlphaAppliesToTheGroupSoOverlapsDoNotDouble) {
  Scene scene;
  auto box = scene.add<Container>();
  box->setAlpha(0.5);
  rect(scene.add(box)->graphics(), 0xFF0000, 0, 0, 20, 32);
  rect(scene.add(box)->graphics(), 0xFF0000, 12, 0, 20, 32);
  scene.draw();
  EXPECT_TRUE(colourNear(scene.at(4, 16), 0xFFFF8080, 2));
  EXPECT_TRUE(colourNear(scene.at(16, 16), 0xFFFF8080, 2));  // the overlap
}

TEST(SceneDrawer, GroupKeepsFixedWidthLinesWhole) {
  // The group is only as large as the subtree's reach; a line that does not shrink with its
  // object reaches further than the object's bounds say.
  Scene scene;
  auto box = scene.add<Container>();
  box->setAlpha(0.5);
  box->setScaleX(0.25);
  box->setScaleY(0.25);
  auto shape = scene.add(box);
  // The path lands at y = 64 x 0.25 = 16, but the line stays 8 pixels thick and covers y 12..20.
  // Scaled with the object it would be 2 pixels thick and cover 15..17, so a group sized from that
  // would cut off the rows 12 and 19 checked below.
  shape->graphics().lineStyle(8, 0x0000FF, 1, LineScaleMode::None, CapsStyle::None);
  shape->graphics().moveTo(0, 64);
  shape->graphics().lineTo(128, 64);
  scene.draw();
  EXPECT_TRUE(colourNear(scene.at(16, 12), 0xFF8080FF, 2));
  EXPECT_TRUE(colourNear(scene.at(16, 19), 0xFF8080FF, 2));
  EXPECT_EQ(scene.at(16, 21), kWhite);
}

struct HiddenCase {
  const char* name;
  std::function<void(DisplayObject&)> hide;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages.
void PrintTo(const HiddenCase& c, std::ostream* os) { *os << c.name; }
class SceneDrawerHidden : public ::testing::TestWithParam<HiddenCase> {};

// The box has a drawing of its own and a child's, and both must vanish. The sibling comes after
// the box and must still appear, so skipping a subtree may not end the drawing of the tree.
TEST_P(SceneDrawerHidden, HiddenSubtreeDrawsNothing) {
  Scene scene;
  auto box = scene.add<Container>();
  rect(box->graphics(), 0xFF0000, 0, 0, 16, 16);
  rect(scene.add(box)->graphics(), 0x00FF00, 16, 16, 16, 16);
  auto sibling = scene.add();
  rect(sibling->graphics(), 0x0000FF, 0, 16, 16, 16);
  GetParam().hide(*box);
  scene.draw();
  EXPECT_EQ(scene.at(8, 8), kWhite);
  EXPECT_EQ(scene.at(24, 24), kWhite);
  EXPECT_EQ(scene.at(8, 24), kBlue);
}
// Three different states lead to the same empty result: the visible flag, an alpha of 0 and a
// transform that leaves no width.
INSTANTIATE_TEST_SUITE_P(
    Ways, SceneDrawerHidden,
    ::testing::Values(HiddenCase{"invisible", [](DisplayObject& o) { o.setVisible(false); }},
                      HiddenCase{"alphaZero", [](DisplayObject& o) { o.setAlpha(0); }},
                      HiddenCase{"scaledToNothing", [](DisplayObject& o) { o.setScaleX(0); }}),
    [](const auto& info) { return std::string(info.param.name); });

struct MaskCase {
  const char* name;
  // Makes a mask covering stage x 8..16 once placed at x = 8.
  std::function<DisplayObjectPtr(Scene&)> make;
};
void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.name; }
class SceneDrawerMask : public ::testing::TestWithParam<MaskCase> {};

// The content is the container's own red at y 0..16 and a child's blue at y 16..28, so the mask
// has to cut both. It ends at y = 28 while the masks reach 32, so a green mask painted by mistake
// would show at (12, 30).
TEST_P(SceneDrawerMask, ShowsTheObjectOnlyInsideTheMasksGeometry) {
  Scene scene;
  auto content = scene.add<Container>();
  rect(content->graphics(), 0xFF0000, 0, 0, 32, 16);
  rect(scene.add(content)->graphics(), 0x0000FF, 0, 16, 32, 12);
  // The content is already on the stage at this point, which the case that looks up the stage's
  // first child depends on.
  DisplayObjectPtr mask = GetParam().make(scene);
  mask->setX(8);  // the mask's own transform places it
  content->setMask(mask);
  scene.draw();
  EXPECT_EQ(scene.at(12, 4), kRed);
  EXPECT_EQ(scene.at(12, 20), kBlue);
  EXPECT_EQ(scene.at(4, 4), kWhite);
  EXPECT_EQ(scene.at(20, 4), kWhite);
  EXPECT_EQ(scene.at(20, 20), kWhite);
  EXPECT_EQ(scene.at(12, 30), kWhite);  // the mask itself is not drawn
}
INSTANTIATE_TEST_SUITE_P(
    Kinds, SceneDrawerMask,
    ::testing::Values(
        MaskCase{"plainFill",
                 [](Scene& s) {
                   auto m = s.add();
                   rect(m->graphics(), 0x00FF00, 0, 0, 8, 32);
                   return m;
                 }},
        MaskCase{"twoFills",
                 [](Scene& s) {
                   // The two fills stack to the full height, and both must count: (12, 4) lies in
                   // the first and (12, 20) in the second.
                   auto m = s.add();
                   rect(m->graphics(), 0x00FF00, 0, 0, 8, 16);
                   rect(m->graphics(), 0x00FF00, 0, 16, 8, 16);
                   return m;
                 }},
        MaskCase{"containerOfShapes",
                 [](Scene& s) {
                   auto m = s.add<Container>();
                   rect(s.add(m)->graphics(), 0x00FF00, 0, 0, 8, 16);
                   auto lower = s.add(m);
                   // The child's own offset matters here. Without it both shapes would cover y
                   // 0..16 and the blue at (12, 20) would be masked away.
                   lower->setY(16);
                   rect(lower->graphics(), 0x00FF00, 0, 0, 8, 16);
                   return m;
                 }},
        MaskCase{"transparentFill",
                 [](Scene& s) {
                   auto m = s.add();
                   rect(m->graphics(), 0x00FF00, 0, 0, 8, 32, 0.1);
                   // If these alphas counted, the content would show at about 0.1 x 0.3 = 3
                   // percent. Full red and blue are expected, so a mask works by its outline
                   // alone.
                   m->setAlpha(0.3);
                   return m;
                 }},
        MaskCase{"invisible",
                 [](Scene& s) {
                   auto m = s.add<Container>();
                   rect(s.add(m)->graphics(), 0x00FF00, 0, 0, 8, 32);
                   m->setVisible(false);
                   return m;
                 }},
        MaskCase{"childOfTheMaskedObject",
                 [](Scene& s) {
                   // Index 0 is the content container, since the test adds it before it calls
                   // make. The mask is then part of the subtree it cuts, and must still work as a
                   // mask without being drawn as a child.
                   auto content = std::static_pointer_cast<Container>(s.stage->getChildAt(0));
                   auto m = s.add(content);
                   rect(m->graphics(), 0x00FF00, 0, 0, 8, 32);
                   return m;
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SceneDrawer, MaskedGroupKeepsItsAlpha) {
  Scene scene;
  auto content = scene.add<Container>();
  content->setAlpha(0.5);
  rect(scene.add(content)->graphics(), 0xFF0000, 0, 0, 32, 32);
  auto mask = scene.add<Container>();
  rect(scene.add(mask)->graphics(), 0, 0, 0, 16, 32);
  // The mask covers x 0..16, so the left half shows the red at half strength and the right half
  // stays pure white. Mask and group alpha have to apply together.
  content->setMask(mask);
  scene.draw();
  EXPECT_TRUE(colourNear(scene.at(8, 8), 0xFFFF8080, 2));
  EXPECT_EQ(scene.at(24, 8), kWhite);
}

// Multiply takes the product of each channel: cyan (0, 1, 1) times yellow (1, 1, 0) gives green,
// and magenta (1, 0, 1) times yellow gives red. Inside the group magenta simply covers cyan.
// Multiplied one after another, the three colours would give black at x = 20.
TEST(SceneDrawer, MultiplyCompositesTheWholeSubtree) {
  Scene scene;
  rect(scene.add()->graphics(), 0xFFFF00, 0, 0, 32, 32);  // yellow beneath
  auto box = scene.add<Container>();
  box->setBlendMode(BlendMode::Multiply);
  rect(scene.add(box)->graphics(), 0x00FFFF, 8, 0, 16, 32);   // cyan
  rect(scene.add(box)->graphics(), 0xFF00FF, 16, 0, 16, 32);  // magenta over it, inside the group
  scene.draw();
  EXPECT_EQ(scene.at(4, 4), 0xFFFFFF00u);
  EXPECT_EQ(scene.at(12, 4), kGreen);  // cyan x yellow
  EXPECT_EQ(scene.at(20, 4), kRed);    // magenta x yellow, not cyan x magenta x yellow
}

TEST(SceneDrawer, MultiplyOverWhiteShowsTheOwnColour) {
  Scene scene;
  auto shape = scene.add();
  shape->setBlendMode(BlendMode::Multiply);
  rect(shape->graphics(), 0x336699, 0, 0, 32, 32);
  scene.draw();
  // White is 1 in each channel, so the product is the colour itself, with no rounding to allow
  // for.
  EXPECT_EQ(scene.at(16, 16), 0xFF336699u);
}

struct ColourCase {
  const char* name;
  // Four multipliers for red, green, blue and alpha, then four offsets in the same order on a
  // scale of 255. With {0.5, 1, 1, 1, 0, 255, 0, 0} red becomes 255 x 0.5 = 128 and green 0 + 255
  // = 255, which gives 0xFF80FF00. An alpha offset of -128 leaves 127 of 255, about half, so it
  // ends at the same colour as a multiplier of 0.5.
  ColorTransform transform;
  double fillAlpha;
  std::uint32_t expected;  // a red fill on white
};
void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.name; }
class SceneDrawerColour : public ::testing::TestWithParam<ColourCase> {};

TEST_P(SceneDrawerColour, TransformsTheColoursOfTheSubtree) {
  Scene scene;
  auto box = scene.add<Container>();
  // The fill is on the child and the transform on the box, so the transform has to reach down the
  // subtree.
  rect(scene.add(box)->graphics(), 0xFF0000, 0, 0, 16, 32, GetParam().fillAlpha);
  box->setColorTransform(GetParam().transform);
  scene.draw();
  EXPECT_TRUE(colourNear(scene.at(8, 8), GetParam().expected, 2));
  // The fill ends at x = 16; the transform may not colour anything outside it.
  EXPECT_EQ(scene.at(24, 8), kWhite);
}
INSTANTIATE_TEST_SUITE_P(
    Transforms, SceneDrawerColour,
    ::testing::Values(ColourCase{"solid", ColorTransform::solid(0x0000FF), 1, kBlue},
                      ColourCase{"solidKeepsAlpha", ColorTransform::solid(0x0000FF), 0.5, 0xFF8080FF},
                      ColourCase{"multiplyAndOffset", {0.5, 1, 1, 1, 0, 255, 0, 0}, 1, 0xFF80FF00},
                      ColourCase{"alphaOnly", {1, 1, 1, 0.5, 0, 0, 0, 0}, 1, 0xFFFF8080},
                      ColourCase{"alphaOffset", {1, 1, 1, 1, 0, 0, 0, -128}, 1, 0xFFFF8080}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SceneDrawer, SolidColourWithMultiplyLetsTheDrawingBeneathShow) {
  Scene scene;
  rect(scene.add()->graphics(), 0x00FFFF, 0, 0, 32, 16);  // cyan beneath the top half
  auto region = scene.add();
  // Black on purpose in the sums: multiplied as it is, it would turn the picture black. Yellow and
  // green come out only if the colour transform is applied first and the blending after it.
  rect(region->graphics(), 0x000000, 0, 0, 32, 32);
  region->setColorTransform(ColorTransform::solid(0xFFFF00));
  region->setBlendMode(BlendMode::Multiply);
  scene.draw();
  EXPECT_EQ(scene.at(8, 8), kGreen);         // yellow x cyan
  EXPECT_EQ(scene.at(8, 24), 0xFFFFFF00u);  // yellow x white
}

// The fill covers the whole stage and the mask its left half. The replaced colour must be cut by
// the mask as well, so x = 24 stays white.
TEST(SceneDrawer, SolidColourUnderAMask) {
  Scene scene;
  auto shape = scene.add();
  rect(shape->graphics(), 0xFF0000, 0, 0, 32, 32);
  shape->setColorTransform(ColorTransform::solid(0x00FF00));
  auto mask = scene.add<Container>();
  rect(scene.add(mask)->graphics(), 0, 0, 0, 16, 32);
  shape->setMask(mask);
  scene.draw();
  EXPECT_EQ(scene.at(8, 8), kGreen);
  EXPECT_EQ(scene.at(24, 8), kWhite);
}

namespace {

/** A cached container holding a bitmap whose pixels the test may change behind the tree's back. */
struct CachedScene : Scene {
  CachedScene() {
    // This outer container lets a test move or zoom something above the cache without touching the
    // cached object itself.
    outer = add<Container>();
    cached = add<Container>(outer);
    cached->setCacheAsBitmap(true);
    // The scene keeps its own pointer to the data shown by the bitmap. Its 4 x 4 = 16 pixels are
    // what paintQuietly() overwrites, and at four times the size they cover 16 x 16 on the stage.
    pixels = std::make_shared<BitmapData>(4, 4, kRed);
    auto bitmap = std::make_shared<Bitmap>(pixels, false);
    bitmap->setScaleX(4);
    bitmap->setScaleY(4);
    cached->addChild(bitmap);
  }
  /** Changes the pixels without telling anyone. */
  void paintQuietly(std::uint32_t argb) { std::fill(pixels->pixels(), pixels->pixels() + 16, argb); }

  ContainerPtr outer;
  ContainerPtr cached;
  BitmapDataPtr pixels;
};

}  // namespace

TEST(SceneDrawer, CachedPictureIsReusedWhileNothingChanged) {
  CachedScene scene;
  scene.draw();
  EXPECT_EQ(scene.at(8, 8), kRed);
  // The data is now blue but no change has been announced. The old red in the next frame therefore
  // proves that the kept picture was used; a fresh drawing would be blue.
  scene.paintQuietly(kBlue);
  scene.draw();
  EXPECT_EQ(scene.at(8, 8), kRed);  // the picture from the first frame
}

TEST(SceneDrawer, CachedPictureIsRedrawnWhenTheSubtreeChanges) {
  CachedScene scene;
  scene.draw();
  scene.paintQuietly(kBlue);
  // The new child is an announced change inside the cached subtree. Green at (30, 30) shows the
  // child, and blue at (8, 8) shows that the whole picture was drawn again, not just the new part.
  rect(scene.add(scene.cached)->graphics(), 0x00FF00, 28, 28, 4, 4);
  scene.draw();
  EXPECT_EQ(scene.at(8, 8), kBlue);
  EXPECT_EQ(scene.at(30, 30), kGreen);
}

struct CarriedCase {
  const char* name;
  bool withMatrix;
  // Red means the kept picture was scaled up, blue that the bitmap was drawn again from the data
  // repainted in between.
  std::uint32_t zoomedInside;  // at (24, 24) once the outer container is zoomed to twice the size
};

class SceneDrawerCarried : public ::testing::TestWithParam<CarriedCase> {};

// A cache given the object's transform keeps its picture when a container above it zooms or
// moves: the picture is carried along, scaled, not drawn again; a plain cache is drawn anew.
TEST_P(SceneDrawerCarried, ZoomAboveACacheRedrawsItOnlyWithoutAMatrix) {
  const CarriedCase& c = GetParam();
  CachedScene scene;
  // Taken before the first draw, while the outer container has neither zoom nor offset.
  if (c.withMatrix) scene.cached->setCacheAsBitmapMatrix(scene.cached->concatenatedMatrix());
  scene.draw();
  EXPECT_EQ(scene.at(8, 8), kRed);
  EXPECT_EQ(scene.at(20, 20), kWhite);
  scene.paintQuietly(kBlue);
  // The 16 x 16 picture grows to 32 x 32, so (24, 24), white until now, falls inside it.
  scene.outer->setScaleX(2);
  scene.outer->setScaleY(2);
  scene.draw();
  EXPECT_EQ(scene.at(24, 24), c.zoomedInside);
  EXPECT_EQ(scene.at(8, 8), c.zoomedInside);
  // The zoomed picture now covers x -16..16: (8, 24) is still inside and (20, 8) is outside. A
  // move after the zoom must not change whether the kept picture is used.
  scene.outer->setX(-16);
  scene.draw();
  EXPECT_EQ(scene.at(8, 24), c.zoomedInside) << "a move after the zoom";
  EXPECT_EQ(scene.at(20, 8), kWhite);
}

INSTANTIATE_TEST_SUITE_P(Table, SceneDrawerCarried,
                         ::testing::Values(CarriedCase{"CarriedWithItsMatrix", true, kRed},
                                           CarriedCase{"PlainCacheDrawnAnew", false, kBlue}),
                         [](const ::testing::TestParamInfo<CarriedCase>& info) { return info.param.name; });

TEST(SceneDrawer, CarriedCacheIsDrawnAgainWhenItsSubtreeChanges) {
  CachedScene scene;
  scene.cached->setCacheAsBitmapMatrix(scene.cached->concatenatedMatrix());
  scene.draw();
  scene.outer->setScaleX(2);
  scene.outer->setScaleY(2);
  scene.draw();
  // The zoom alone keeps the red picture. This blue can appear only once the child added next
  // forces a new drawing, which shows that a cache with a matrix is still renewed when its content
  // changes.
  scene.paintQuietly(kBlue);
  rect(scene.add(scene.cached)->graphics(), 0x00FF00, 12, 12, 2, 2);  // at 24..28 once zoomed
  scene.draw();
  EXPECT_EQ(scene.at(8, 8), kBlue);
  EXPECT_EQ(scene.at(26, 26), kGreen);
}

TEST(SceneDrawer, CachedPictureIsRedrawnWhenItsBitmapsPixelsChange) {
  CachedScene scene;
  scene.draw();
  // Unlike paintQuietly(), setPixel32() makes the change known. The one pixel covers 4 x 4 on the
  // stage, so (1, 1) turns blue while (8, 8) belongs to another pixel and stays red.
  scene.pixels->setPixel32(0, 0, kBlue);
  scene.draw();
  EXPECT_EQ(scene.at(1, 1), kBlue);
  EXPECT_EQ(scene.at(8, 8), kRed);
}

TEST(SceneDrawer, CachedPictureFollowsAMovedAncestor) {
  CachedScene scene;
  scene.draw();
  // The picture moves from x 0..16 to 16..32. It has to follow its ancestor and leave nothing at
  // the old place.
  scene.outer->setX(16);
  scene.draw();
  EXPECT_EQ(scene.at(8, 8), kWhite);
  EXPECT_EQ(scene.at(24, 8), kRed);
}

TEST(SceneDrawer, CachedPictureTakesAlphaAndColourWhenComposited) {
  CachedScene scene;
  scene.cached->setAlpha(0.5);
  scene.draw();
  EXPECT_TRUE(colourNear(scene.at(8, 8), 0xFFFF8080, 2));
  // Back to full alpha, so that the colours below are judged by themselves.
  scene.cached->setAlpha(1);
  scene.cached->setColorTransform(ColorTransform::solid(0x00FF00));
  scene.draw();
  EXPECT_EQ(scene.at(8, 8), kGreen);
  // 255 x 0.5 gives 128, or 0x80. If the recoloured result were kept in the cache, the next frame
  // would halve it again to about 0x40.
  scene.cached->setColorTransform({0.5, 1, 1, 1, 0, 0, 0, 0});
  scene.draw();
  EXPECT_TRUE(colourNear(scene.at(8, 8), 0xFF800000, 2));
  scene.draw();  // the reused picture is recoloured afresh, not twice
  EXPECT_TRUE(colourNear(scene.at(8, 8), 0xFF800000, 2));
}
