/*
 * Tests the real home module, content/root.svg in the source tree, and not a fixture string. Each
 * test gets a freshly loaded document and reaches its symbols through placedOn, by frame, or
 * findSymbol, by id. Together they pin the props on frame 1, the page on frame 2, and the menu
 * with its nine buttons.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/library/Library.h"
#include "book/consts/CommonProps.h"
#include "platform/doc/Document.h"
#include "platform/reflect/Json.h"

namespace {

using platform::doc::Element;
using platform::doc::Symbol;

class HomeModule : public testing::Test {
 protected:
  void SetUp() override {
    _doc = platform::doc::loadDocument(std::filesystem::path(TAVRIN_SOURCE_DIR) / "content" / "root.svg");
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on a
    // document that loaded without diagnostics. front() is evaluated only on failure, when the
    // list has an entry.
    ASSERT_TRUE(_doc.diagnostics.empty()) << _doc.diagnostics.front().toString();
  }

  /** The symbols placed on a frame of the root. */
  std::vector<const Symbol*> placedOn(int frame) const {
    std::vector<const Symbol*> symbols;
    for (const Element* element : _doc.root.childrenOn(frame)) {
      // Elements whose href leads to no symbol are left out, so the sizes the tests check count
      // placed symbols only. The pointers refer into _doc and must not outlive the fixture.
      if (const Symbol* symbol = _doc.findSymbol(element->href)) symbols.push_back(symbol);
    }
    return symbols;
  }

  platform::doc::Document _doc;
};

TEST_F(HomeModule, PropsSwitchHomeBackAndRefreshOffInThatOrder) {
  auto frameOne = placedOn(1);
  ASSERT_EQ(frameOne.size(), 1u);
  EXPECT_EQ(frameOne[0]->id, "Props__");
  EXPECT_EQ(frameOne[0]->className, "tavrin.props.SWFProps");

  platform::Value props = platform::parseJson(frameOne[0]->tv.get("props"));
  ASSERT_TRUE(props.isRecord());
  std::vector<std::string> keys;
  for (const auto& [key, value] : props.asRecord()) {
    keys.push_back(key);
    EXPECT_EQ(value, platform::Value(true)) << key;
  }
  // Comparing vectors checks the order as well as the set of keys; a missing, extra or swapped key
  // fails.
  EXPECT_EQ(keys, (std::vector<std::string>{gr::vop::zerva::CommonProps::HOME_DISABLED,
                                            gr::vop::zerva::CommonProps::BACK_DISABLED,
                                            gr::vop::zerva::CommonProps::REFRESH_DISABLED}));
}

TEST_F(HomeModule, MenuButtonsAreNineClipsInReadingOrder) {
  const Symbol* menu = _doc.findSymbol("PHGenericMenu__");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->tv.get("component"), tavrin::Library::GENERIC_MENU);
  EXPECT_EQ(platform::parseJson(menu->tv.get("params")),
            platform::Value::record({{"buttonPaths", platform::Value(gr::vop::zerva::CommonProps::HOME_MENU_PATHS)}}));

  // The menu takes its clips as buttons in child order: a placed symbol of no class is a clip.
  std::vector<std::pair<double, double>> places;
  for (const Element& child : menu->children) {
    // Drawings placed directly in the menu are not buttons and do not count towards the nine.
    if (child.kind != Element::Kind::Use) continue;
    const Symbol* symbol = _doc.findSymbol(child.href);
    ASSERT_NE(symbol, nullptr) << child.href;
    EXPECT_TRUE(symbol->className.empty()) << child.href;
    // The row comes first in the pair: first is y and second is x.
    places.emplace_back(child.transform.ty, child.transform.tx);
  }
  ASSERT_EQ(places.size(), 9u);
  // Buttons share a row only if their y values are exactly equal; then x must grow, otherwise y
  // must. As (y, x), going from (100, 300) to (200, 100) passes as the start of a new row, while
  // an overlap at the same point fails.
  for (std::size_t k = 1; k < places.size(); ++k) {
    bool sameRow = places[k].first == places[k - 1].first;
    EXPECT_TRUE(sameRow ? places[k].second > places[k - 1].second : places[k].first > places[k - 1].first)
        << "button " << k + 1 << " does not follow button " << k << " in reading order";
  }
  for (const auto& [y, x] : places) {
    // Between the title bar and the button bar, clear of the edges.
    EXPECT_GT(y, 96 + 60);
    EXPECT_LT(y, 645 - 60);
    EXPECT_GT(x, 100);
    EXPECT_LT(x, 924);
  }
}

TEST_F(HomeModule, PageHoldsTheMenuDeclaration) {
  auto frameTwo = placedOn(2);
  ASSERT_EQ(frameTwo.size(), 1u);
  EXPECT_EQ(frameTwo[0]->className, "gr.vop.zerva.display.components.Page");
  bool holdsMenu = false;
  // Looks only at direct children of the page; a menu nested deeper would not be found.
  for (const Element& child : frameTwo[0]->children) holdsMenu |= child.href == "PHGenericMenu__";
  EXPECT_TRUE(holdsMenu);
  EXPECT_EQ(_doc.root.totalFrames, 2);
}

}  // namespace
