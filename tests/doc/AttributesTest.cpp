/*
 * Checks how the parser sorts an element's attributes into fields and an ordered tv list of names
 * and values, and how the Attributes container behind that list treats repeats. Names are stored
 * without their prefix, and class goes to className instead of the list. Most cases parse a short
 * SVG text through the fixture, parseBody taking a fragment and parseDocument a whole document,
 * and then look at the elements. The others build Attributes directly.
 */
#include <gtest/gtest.h>

#include "tests/doc/DocumentFixture.h"

namespace platform::doc {
namespace {

using TvAttributes = testing::DocumentFixture;

TEST_F(TvAttributes, PlaceholderSettingsAreKeptInDocumentOrder) {
  auto document = parseBody(R"svg(<symbol id="PHTapSlot01__Un9Ac1" tv:class="tavrin.containers.Placeholder"
  tv:component="tavrin.containers.exercises.tap.TapSlot" tv:controller="true" tv:own-depth="false"
  tv:locale="el" tv:params='{"answers": [1, 2], "label": "a &amp; b",  "x": 1.50}' tv:extra="kept"/>)svg");
  auto* kind = document.findSymbol("PHTapSlot01__Un9Ac1");
  ASSERT_NE(kind, nullptr);
  EXPECT_EQ(kind->className, "tavrin.containers.Placeholder");
  std::vector<std::string> names;
  for (auto& [name, value] : kind->tv) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"component", "controller", "own-depth", "locale", "params", "extra"}));
  EXPECT_EQ(kind->tv.get("component"), "tavrin.containers.exercises.tap.TapSlot");
  EXPECT_EQ(kind->tv.get("own-depth"), "false");
  // Only the XML entity for the ampersand is decoded. The double space and 1.50 come through
  // untouched, so the value is kept as text and not read and rewritten as JSON.
  EXPECT_EQ(kind->tv.get("params"), R"svg({"answers": [1, 2], "label": "a & b",  "x": 1.50})svg");
}

TEST_F(TvAttributes, InstancesCarryTheirOwnNameClassAndProps) {
  auto document = parseBody(R"svg(<symbol id="Props"/>
<use id="p" xlink:href="#Props" xmlns:xlink="http://www.w3.org/1999/xlink" tv:name="props" tv:class="tavrin.Props"
  tv:props='[["numPages", 3], ["title", "Unit 1"]]'/>)svg");
  auto* use = find(document, "p");
  ASSERT_NE(use, nullptr);
  EXPECT_EQ(use->kind, Element::Kind::Use);
  // The # is stripped. The xlink prefix is declared after its use in the same tag, which XML
  // allows, so a prefix cannot be resolved by reading the attributes strictly from left to right.
  EXPECT_EQ(use->href, "Props");
  EXPECT_FALSE(use->broken);
  EXPECT_EQ(use->className, "tavrin.Props");
  EXPECT_EQ(use->tv.get("name"), "props");
  EXPECT_EQ(use->tv.get("props"), R"svg([["numPages", 3], ["title", "Unit 1"]])svg");
  EXPECT_FALSE(use->tv.contains("class"));
}

TEST_F(TvAttributes, AnyPrefixBoundToTheModuleNamespaceCounts) {
  auto document = parseDocument(R"svg(<svg xmlns="http://www.w3.org/2000/svg" xmlns:m="urn:tavrin:module">
<symbol id="K" m:class="a.B" m:locale="en"><rect m:name="r1" width="1" height="1"/></symbol>
</svg>)svg",
                                "k.svg");
  auto* kind = document.findSymbol("K");
  ASSERT_NE(kind, nullptr);
  EXPECT_EQ(kind->className, "a.B");
  EXPECT_EQ(kind->tv.get("locale"), "en");
  EXPECT_EQ(kind->children.at(0).tv.get("name"), "r1");
}

TEST_F(TvAttributes, ThePrefixTvCountsWhateverItIsBoundTo) {
  auto document = parseDocument(R"svg(<svg xmlns="http://www.w3.org/2000/svg" xmlns:tv="http://example.org/other">
<rect id="r" tv:name="n" width="1" height="1"/><rect id="s" other:name="x" width="1" height="1"/></svg>)svg",
                                "k.svg");
  EXPECT_EQ(find(document, "r")->tv.get("name"), "n");
  // The prefix other is bound to nothing: its attribute is left out, but the element itself still
  // loads.
  EXPECT_TRUE(find(document, "s")->tv.empty());
}

TEST_F(TvAttributes, ElementsOfTheSvgNamespaceMayBePrefixed) {
  auto document = parseDocument(R"svg(<s:svg xmlns:s="http://www.w3.org/2000/svg" xmlns:ink="http://example.org/ink">
<s:rect id="r" width="2" height="3"/><ink:guide id="g"/></s:svg>)svg",
                                "k.svg");
  auto* rect = find(document, "r");
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->primitive.box, (Rectangle{0, 0, 2, 3}));
  // The guide belongs to a foreign namespace and is dropped without a diagnostic, leaving the rect
  // as the one child.
  EXPECT_EQ(document.root.children.size(), 1u);
  EXPECT_TRUE(document.diagnostics.empty());
}

TEST(Attributes, SetReplacesInPlaceAndKeepsOrder) {
  Attributes attributes;
  attributes.set("b", "1");
  attributes.set("a", "2");
  attributes.set("b", "3");
  ASSERT_EQ(attributes.size(), 2u);
  // b keeps index 0 although its new value was set after a.
  EXPECT_EQ(attributes[0], (Attributes::Entry{"b", "3"}));
  EXPECT_EQ(attributes[1], (Attributes::Entry{"a", "2"}));
  EXPECT_EQ(attributes.get("missing", "fallback"), "fallback");
}

TEST(Attributes, FromEntriesKeepsTheFirstPlaceAndTheLastValueOfARepeatedName) {
  for (int extra : {0, 20}) {  // a short list and one long enough to be indexed
    std::vector<Attributes::Entry> entries{{"name", "a"}, {"params", "{}"}, {"name", "b"}};
    for (int i = 0; i < extra; ++i) entries.emplace_back("k" + std::to_string(i), "v");
    entries.emplace_back("params", "[1]");
    auto attributes = Attributes::fromEntries(entries);
    // With extra = 20 there are 24 entries; the second name and the second params fold into the
    // first ones, which leaves 22.
    ASSERT_EQ(attributes.size(), 2u + extra);
    EXPECT_EQ(attributes[0], (Attributes::Entry{"name", "b"}));
    EXPECT_EQ(attributes[1], (Attributes::Entry{"params", "[1]"}));
  }
}

TEST_F(TvAttributes, ManyAttributesOnOneElementAreAllKept) {
  std::string body = R"svg(<rect id="r" width="1" height="1")svg";
  // Looking for repeats by scanning the list for each new name would take about 200 million
  // comparisons for 20000 names.
  for (int i = 0; i < 20000; ++i) body += " tv:a" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
  body += "/>";
  auto document = parseBody(body);
  auto* rect = find(document, "r");
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->tv.size(), 20000u);
  EXPECT_EQ(rect->tv.get("a19999"), "19999");
}

}  // namespace
}  // namespace platform::doc
