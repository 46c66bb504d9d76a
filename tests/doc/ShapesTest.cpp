/*
 * Checks how the basic elements are read: rectangles, circles, lines, text, images, uses, groups
 * and the root itself. Shapes are kept twice, as the primitive that was written and as an outline
 * of path commands, and the tests compare both. Outlines are compared as text where they are
 * short, and by their number and kind of commands otherwise.
 */
#include <gtest/gtest.h>

#include "tests/doc/DocumentFixture.h"
#include "tests/doc/PathText.h"

namespace platform::doc {
namespace {

using Shapes = testing::DocumentFixture;
using testing::pathText;

TEST_F(Shapes, RectKeepsItsBoxAndGetsItsOutline) {
  auto document = parseBody(R"svg(<rect id="plain" x="1" y="2" width="10" height="5"/>
<rect id="round" width="10" height="6" rx="4"/>)svg");
  auto* plain = find(document, "plain");
  EXPECT_EQ(plain->kind, Element::Kind::Rect);
  EXPECT_EQ(plain->primitive.box, (Rectangle{1, 2, 10, 5}));
  EXPECT_EQ(pathText(plain->path), "M1,2 L11,2 L11,7 L1,7 Z");
  auto* round = find(document, "round");
  EXPECT_DOUBLE_EQ(round->primitive.rx, 4);
  EXPECT_DOUBLE_EQ(round->primitive.ry, 3) << "ry follows rx, clamped to half the height";
  // The outline starts on the top edge, just past the top left corner, which is rx = 4 wide. The
  // given rx fits within half the width, 5, and is not reduced.
  EXPECT_EQ(round->path.front(), PathCommand::moveTo({4, 0}));
  EXPECT_EQ(round->path.back().type, PathCommand::Type::Close);
  int cubics = 0;
  // The comparison counts as 1 when true, so the sum is the number of curves, one for each rounded
  // corner.
  for (auto& command : round->path) cubics += command.type == PathCommand::Type::CubicTo;
  EXPECT_EQ(cubics, 4);
}

TEST_F(Shapes, CircleAndEllipseKeepCentreAndRadii) {
  auto document = parseBody(R"svg(<circle id="c" cx="5" cy="5" r="5"/><ellipse id="e" cx="1" cy="2" rx="3" ry="4"/>)svg");
  auto* circle = find(document, "c");
  EXPECT_EQ(circle->primitive.centre, (Point{5, 5}));
  EXPECT_DOUBLE_EQ(circle->primitive.rx, 5);
  // Starts at the rightmost point and runs clockwise on screen, since y points down. Each quarter
  // has handles of about 0.5523 times the radius: 5 + 2.761 = 7.761.
  EXPECT_EQ(pathText(circle->path),
            "M10,5 C10,7.761 7.761,10 5,10 C2.239,10 0,7.761 0,5 C0,2.239 2.239,0 5,0 C7.761,0 10,2.239 10,5 Z");
  auto* ellipse = find(document, "e");
  EXPECT_DOUBLE_EQ(ellipse->primitive.rx, 3);
  EXPECT_DOUBLE_EQ(ellipse->primitive.ry, 4);
  // One move, four quarter curves and a close.
  EXPECT_EQ(ellipse->path.size(), 6u);
}

TEST_F(Shapes, LinesAndPolygons) {
  auto document = parseBody(R"svg(<line id="l" x1="1" y1="2" x2="3" y2="4"/>
<polyline id="pl" points="0,0 10,0 10,10"/><polygon id="pg" points="0 0,10 0 5-5"/>)svg");
  EXPECT_EQ(pathText(find(document, "l")->path), "M1,2 L3,4");
  EXPECT_EQ(find(document, "l")->primitive.points, (std::vector<Point>{{1, 2}, {3, 4}}));
  EXPECT_EQ(pathText(find(document, "pl")->path), "M0,0 L10,0 L10,10");
  // "5-5" is two numbers, as the minus sign starts a new one. The polygon gets a closing Z, while
  // the polyline with the same kind of points stays open.
  EXPECT_EQ(pathText(find(document, "pg")->path), "M0,0 L10,0 L5,-5 Z");
}

TEST_F(Shapes, TextFlattensTspansAndCollapsesWhiteSpace) {
  // The line breaks and indentation between the tspans are part of the test: each run of white
  // space must shrink to one space, and those at both ends must go. With xml:space="preserve" the
  // text is kept as written.
  auto document = parseBody(R"svg(<text id="t" x="10 20" y="30" font-size="24px" tv:name="title">
    Hello   <tspan fill="red">big</tspan>
    <tspan><tspan>world</tspan></tspan>
  </text>
<text id="p" xml:space="preserve"> a  b</text>)svg");
  auto* text = find(document, "t");
  EXPECT_EQ(text->kind, Element::Kind::Text);
  EXPECT_EQ(text->text, "Hello big world");
  // x="10 20" gives a position for each glyph; the first one places the text.
  EXPECT_EQ(text->textPosition, (Point{10, 30}));
  EXPECT_DOUBLE_EQ(text->style.fontSize, 24);
  EXPECT_EQ(text->tv.get("name"), "title");
  EXPECT_EQ(find(document, "p")->text, " a  b");
}

TEST_F(Shapes, ImagesAndUsesKeepTheirReferences) {
  auto document = parseBody(R"svg(<image id="i" href="images/cat.png" x="1" y="2" width="30" height="40"/>
<symbol id="S"/><use id="u" href="#S" x="10" y="20" transform="scale(2)"/>)svg");
  auto* image = find(document, "i");
  EXPECT_EQ(image->href, "images/cat.png");
  EXPECT_EQ(image->primitive.box, (Rectangle{1, 2, 30, 40}));
  auto* use = find(document, "u");
  // The offset is scaled along with the content: 2 * 10 = 20 and 2 * 20 = 40. Applied outside the
  // transform it would stay at 10, 20.
  EXPECT_EQ(use->transform, (Matrix{2, 0, 0, 2, 20, 40})) << "x and y apply inside the use's transform";
}

TEST_F(Shapes, GroupsKeepTheirChildrenInOrder) {
  auto document = parseBody(R"svg(<g id="g" transform="translate(1 2)"><rect id="a" width="1" height="1"/>
<g id="h"><path id="b" d="M0 0"/></g><circle id="c" r="1"/></g>)svg");
  auto* group = find(document, "g");
  ASSERT_EQ(group->children.size(), 3u);
  EXPECT_EQ(group->children[1].id, "h");
  // `order` counts from 0 among the siblings, so the third child has 2.
  EXPECT_EQ(group->children[2].order, 2);
  EXPECT_EQ(group->transform, Matrix::translation(1, 2));
  EXPECT_EQ(group->children[1].children.at(0).id, "b");
}

TEST_F(Shapes, RootSizeAndViewBoxGiveTheViewTransform) {
  auto document = parseDocument(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100"
  viewBox="10 10 100 100"/>)svg",
                                "v.svg");
  EXPECT_DOUBLE_EQ(document.width, 200);
  EXPECT_DOUBLE_EQ(document.height, 100);
  EXPECT_EQ(document.viewBox, (Rectangle{10, 10, 100, 100}));
  // The view box of 100 by 100 must fit into 200 by 100 without distortion, so the scale is min(2,
  // 1) = 1. The 100 units left over in width are split evenly, which puts x = 10 at 50 and x = 110
  // at 150.
  Point topLeft = document.viewTransform.apply(Point{10, 10});
  EXPECT_DOUBLE_EQ(topLeft.x, 50);
  EXPECT_DOUBLE_EQ(topLeft.y, 0);
  Point bottomRight = document.viewTransform.apply(Point{110, 110});
  EXPECT_DOUBLE_EQ(bottomRight.x, 150);
  EXPECT_DOUBLE_EQ(bottomRight.y, 100);
}

TEST_F(Shapes, SizeComesFromTheViewBoxWhenNotGiven) {
  auto document = parseDocument(R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1024 768"/>)svg", "v.svg");
  EXPECT_DOUBLE_EQ(document.width, 1024);
  EXPECT_DOUBLE_EQ(document.height, 768);
  // Width and height equal the view box and its origin is 0, 0, so nothing is left to scale or
  // shift.
  EXPECT_EQ(document.viewTransform, Matrix{});
}

}  // namespace
}  // namespace platform::doc
