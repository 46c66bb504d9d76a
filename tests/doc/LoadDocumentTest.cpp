/*
 * Checks loading from disk, both for a complete module file and for paths that cannot be read as a
 * document. The failures don't throw: the caller gets a document back whose diagnostics say what
 * went wrong, so tests look there first.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/doc/DocumentFixture.h"

namespace platform::doc {
namespace {

using LoadDocument = testing::DocumentFixture;

// TAVRIN_SOURCE_DIR has to be defined by the build, so the data is found whatever the working
// directory.
const std::filesystem::path kData = std::filesystem::path(TAVRIN_SOURCE_DIR) / "tests/doc/data";

TEST_F(LoadDocument, LoadsAModuleWithPropsPagesAndPlaceholders) {
  auto document = loadDocument(kData / "module.svg");
  ASSERT_TRUE(document.diagnostics.empty()) << document.diagnostics.front().toString();
  EXPECT_EQ(document.file, (kData / "module.svg").string());
  EXPECT_DOUBLE_EQ(document.width, 1024);
  EXPECT_EQ(document.root.className, "tavrin.ExternalSWF");
  EXPECT_TRUE(document.root.isTimeline);
  EXPECT_EQ(document.root.totalFrames, 3);
  EXPECT_EQ(document.symbols.size(), 3u);
  EXPECT_EQ(document.gradients.size(), 1u);

  auto frame1 = document.root.childrenOn(1);
  // The element `star` below spans frames 2 to 3, so it must not appear among the children on
  // frame 1.
  ASSERT_EQ(frame1.size(), 2u);
  EXPECT_EQ(frame1[0]->href, "Props__Un1Ac1");
  EXPECT_EQ(frame1[1]->id, "background");

  auto* slot = find(document, "slot");
  EXPECT_EQ(slot->transform, Matrix::translation(100, 200));
  EXPECT_EQ(slot->tv.get("name"), "slot1");
  auto* placeholder = document.findSymbol("PHTapSlot01__Un1Ac1");
  EXPECT_EQ(placeholder->tv.get("params"), R"svg({"answer": "a"})svg");
  EXPECT_TRUE(placeholder->children.at(0).style.nonScalingStroke);

  EXPECT_EQ(find(document, "heading")->text, "Tap the a");
  auto* star = find(document, "star");
  EXPECT_EQ(star->firstFrame, 2);
  EXPECT_EQ(star->lastFrame, 3);
  EXPECT_EQ(find(document, "guide")->path.size(), 3u);
}

TEST_F(LoadDocument, AMissingFileGivesAnEmptyDocumentWithADiagnostic) {
  auto document = loadDocument(kData / "no-such.svg");
  ASSERT_EQ(document.diagnostics.size(), 1u);
  EXPECT_EQ(document.diagnostics[0].file, (kData / "no-such.svg").string());
  EXPECT_EQ(document.diagnostics[0].line, 0);
  // The same text reaches the reporter exactly once, in the form toString gives.
  EXPECT_EQ(reported, std::vector<std::string>{document.diagnostics[0].toString()});
  EXPECT_TRUE(document.root.children.empty());
  EXPECT_TRUE(document.symbols.empty());
}

TEST_F(LoadDocument, AFolderIsNotADocument) {
  auto document = loadDocument(kData);
  // An assertion, because the next line indexes the first diagnostic.
  ASSERT_EQ(document.diagnostics.size(), 1u);
  EXPECT_NE(document.diagnostics[0].message.find("not a file"), std::string::npos);
}

}  // namespace
}  // namespace platform::doc
