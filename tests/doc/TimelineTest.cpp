/*
 * Checks how a parsed SVG body turns frame attributes into symbols with a timeline. Each test
 * parses its own document through the fixture, from kButton or from inline markup, and then reads
 * the model by symbol or element id. What a frame shows is read through childrenOn, as ids in
 * order or as element pointers. The expectations cover the frame count, the span of an element,
 * document order, inherited transform and opacity, and a root that is itself a timeline.
 */
#include <gtest/gtest.h>

#include "tests/doc/DocumentFixture.h"

namespace platform::doc {
namespace {

using Timeline = testing::DocumentFixture;

// Keeps the order of childrenOn, so comparing the whole list catches a missing, an extra and a
// misplaced element alike.
std::vector<std::string> idsOn(const Symbol& symbol, int frame) {
  std::vector<std::string> ids;
  for (auto* element : symbol.childrenOn(frame)) ids.push_back(element->id);
  return ids;
}

// Frame 4 is named nowhere and the group of frame 3 is empty, yet both count: "bg" has no frame
// and shows on all five, and "label" reaches frame 3 by its own span.
constexpr const char* kButton = R"svg(<defs>
<symbol id="Button" tv:class="tavrin.controls.Button">
  <rect id="bg" width="100" height="40"/>
  <g tv:frame="1"><path id="up" d="M0 0 L1 1"/></g>
  <g tv:frame="2">
    <path id="down" d="M0 0 L2 2"/>
    <use id="label" href="#Label" tv:frames="2-3" tv:name="label"/>
  </g>
  <g tv:frame="3"/>
  <g tv:frame="5" transform="translate(5,0)" opacity="0.5"><circle id="dot" r="2" transform="scale(2)"/></g>
</symbol>
<symbol id="Label"><text id="caption">OK</text></symbol>
</defs>)svg";

TEST_F(Timeline, TotalFramesIsTheHighestFrameMentioned) {
  auto document = parseBody(kButton);
  auto* button = document.findSymbol("Button");
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->isTimeline);
  EXPECT_EQ(button->totalFrames, 5);
  EXPECT_EQ(button->className, "tavrin.controls.Button");
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(document.diagnostics.empty()) << document.diagnostics.front().toString();
}

TEST_F(Timeline, ElementsLiveOnTheirFramesAndSpansOverrideTheFrame) {
  auto document = parseBody(kButton);
  auto& button = *document.findSymbol("Button");
  EXPECT_EQ(idsOn(button, 1), (std::vector<std::string>{"bg", "up"}));
  EXPECT_EQ(idsOn(button, 2), (std::vector<std::string>{"bg", "down", "label"}));
  EXPECT_EQ(idsOn(button, 3), (std::vector<std::string>{"bg", "label"}));
  EXPECT_EQ(idsOn(button, 4), (std::vector<std::string>{"bg"}));
  EXPECT_EQ(idsOn(button, 5), (std::vector<std::string>{"bg", "dot"}));
}

TEST_F(Timeline, AnElementOnSeveralFramesIsOneElement) {
  auto document = parseBody(kButton);
  auto& button = *document.findSymbol("Button");
  int labels = 0;
  for (auto& child : button.children) labels += child.id == "label";
  EXPECT_EQ(labels, 1);
  EXPECT_EQ(idsOn(button, 2).back(), "label");
  // Compares pointers, not ids: two equal copies of the label, one per frame, would fail here.
  EXPECT_EQ(button.childrenOn(2).back(), button.childrenOn(3).back());
}

TEST_F(Timeline, OrderFollowsTheDocumentAcrossFrames) {
  auto document = parseBody(kButton);
  auto& button = *document.findSymbol("Button");
  std::vector<std::string> ids;
  for (std::size_t i = 0; i < button.children.size(); ++i) {
    // The order number runs on across frame groups instead of starting again at 0 in each.
    EXPECT_EQ(button.children[i].order, int(i));
    ids.push_back(button.children[i].id);
  }
  EXPECT_EQ(ids, (std::vector<std::string>{"bg", "up", "down", "label", "dot"}));
}

TEST_F(Timeline, AFramesTransformAndOpacityPassToItsChildren) {
  auto document = parseBody(kButton);
  auto* dot = find(document, "dot");
  ASSERT_NE(dot, nullptr);
  // The group's translate(5,0) applies outside the circle's scale(2), so the offset stays 5;
  // composed the other way round it would be 10.
  EXPECT_EQ(dot->transform, (Matrix{2, 0, 0, 2, 5, 0}));
  EXPECT_DOUBLE_EQ(dot->opacity, 0.5);
}

TEST_F(Timeline, ASpanOnADirectChildMakesATimeline) {
  auto document = parseBody(R"svg(<symbol id="Fade"><rect id="a" width="1" height="1"/>
<rect id="b" tv:frames="3-7" width="1" height="1"/><rect id="c" tv:frames="2" width="1" height="1"/></symbol>)svg");
  auto& fade = *document.findSymbol("Fade");
  EXPECT_TRUE(fade.isTimeline);
  // The end of the span "3-7" sets the count, and "a", which has no span, is stretched over 1 to
  // 7.
  EXPECT_EQ(fade.totalFrames, 7);
  auto* a = find(document, "a");
  EXPECT_EQ(a->firstFrame, 1);
  EXPECT_EQ(a->lastFrame, 7);
  EXPECT_EQ(find(document, "b")->firstFrame, 3);
  EXPECT_EQ(find(document, "c")->lastFrame, 2);
}

TEST_F(Timeline, ASymbolWithoutFramesHasOne) {
  auto document = parseBody(kButton);
  auto& label = *document.findSymbol("Label");
  // Button is a timeline in the same document, so this also shows that the property belongs to
  // each symbol and does not spread.
  EXPECT_FALSE(label.isTimeline);
  EXPECT_EQ(label.totalFrames, 1);
  EXPECT_EQ(idsOn(label, 1), (std::vector<std::string>{"caption"}));
}

TEST_F(Timeline, TheRootMayBeATimeline) {
  auto document = parseBody(R"svg(<g tv:frame="1"><use id="props" href="#Props" tv:class="tavrin.Props"/></g>
<g tv:frame="2"><rect id="page1" width="1" height="1"/></g>
<g tv:frame="3"><rect id="page2" width="1" height="1"/></g>
<symbol id="Props"/>)svg");
  EXPECT_TRUE(document.root.isTimeline);
  EXPECT_EQ(document.root.totalFrames, 3);
  EXPECT_EQ(idsOn(document.root, 1), (std::vector<std::string>{"props"}));
  EXPECT_EQ(idsOn(document.root, 3), (std::vector<std::string>{"page2"}));
  EXPECT_EQ(find(document, "props")->className, "tavrin.Props");
}

TEST_F(Timeline, SymbolsAnywhereAreKindsAndNotContent) {
  auto document = parseBody(R"svg(<g id="holder"><symbol id="Inner"><rect id="r" width="1" height="1"/></symbol></g>
<use id="u" href="#Inner"/>)svg");
  ASSERT_NE(document.findSymbol("Inner"), nullptr);
  // The group itself stays in the root, but the symbol inside it is lifted out and can still be
  // reached by a reference.
  EXPECT_TRUE(find(document.root.children, "holder")->children.empty());
  EXPECT_FALSE(find(document, "u")->broken);
}

}  // namespace
}  // namespace platform::doc
