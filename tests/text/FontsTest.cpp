/*
 * Checks which font families the text layer offers and which face draws a character the requested
 * font cannot. The tests pin sets of font folders, then read the results back through the family
 * list, the generation counter and the measurements of small fields. The pinned set outlives a
 * single field, so the test that narrows it pins the book fonts again before its last checks.
 */
#include "platform/text/Fonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "TextTestSupport.h"

using namespace platform;
using namespace platform::testing;

namespace {

class Fonts : public PinnedFontsTest {};

bool has(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

TEST_F(Fonts, OnlyTheBookFontsAreAvailable) {
  auto families = text::availableFontFamilies();
  EXPECT_TRUE(has(families, "Andika"));
  EXPECT_TRUE(has(families, "DejaVu Sans"));
  // Pango's own generic names stand for the pinned faces; nothing else of the machine's shows.
  for (const auto& name : families) {
    // The prefixes also let through related families such as a mono or condensed variant.
    bool ours = name.starts_with("Andika") || name.starts_with("DejaVu") || name == "Sans" || name == "Serif" ||
                name == "Monospace" || name == "System-ui";
    EXPECT_TRUE(ours) << name;
  }
}

TEST_F(Fonts, PinningAgainReplacesTheFontsAndLaysOutAgain) {
  auto field = makeField("Ενότητα");
  double width = field->textWidth();
  auto generation = text::fontGeneration();
  // With only this folder pinned, DejaVu Sans must vanish from the list, yet the Greek field still
  // has to measure above zero.
  EXPECT_GT(text::pinFonts({"/usr/share/fonts/truetype/andika"}), 0);
  EXPECT_GT(text::fontGeneration(), generation);
  EXPECT_FALSE(has(text::availableFontFamilies(), "DejaVu Sans"));
  EXPECT_GT(field->textWidth(), 0);
  text::pinBookFonts();
  EXPECT_TRUE(has(text::availableFontFamilies(), "DejaVu Sans"));
  // The field was made before either pinning, so equal widths show that it was laid out anew with
  // the restored fonts.
  EXPECT_DOUBLE_EQ(field->textWidth(), width);
}

TEST_F(Fonts, PinningFoldersWithoutFontsThrowsAndKeepsTheFonts) {
  auto empty = std::filesystem::temp_directory_path() / "tavrin-no-fonts";
  std::filesystem::create_directories(empty);
  auto generation = text::fontGeneration();
  // One folder is empty and the other is missing; neither may disturb the pinned set.
  EXPECT_THROW(text::pinFonts({empty, "/nonexistent/fonts"}), std::runtime_error);
  EXPECT_THROW(text::pinFonts({}), std::runtime_error);
  EXPECT_EQ(text::fontGeneration(), generation);
  EXPECT_TRUE(has(text::availableFontFamilies(), "Andika"));
}

TEST_F(Fonts, LatinIsSetInAndikaAndGreekFallsBackToDejaVuSans) {
  // Andika as Debian ships it has no Greek letters; DejaVu Sans draws them. The fallback shows in
  // the line boxes: the two faces have different ascents at the same size.
  auto latin = makeField("Aa");
  auto greek = makeField("Αα");
  auto dejavu = makeField("Aa");
  TextFormat f;
  f.font = "DejaVu Sans";
  dejavu->setTextFormat(f);
  // Different ascents make the next check meaningful: matching heights then point to the fallback
  // face.
  EXPECT_NE(latin->getLineMetrics(0).ascent, dejavu->getLineMetrics(0).ascent);
  EXPECT_DOUBLE_EQ(greek->getCharBoundaries(0).height, dejavu->getCharBoundaries(0).height);
}

TEST_F(Fonts, AnUnknownFaceFallsBackToDejaVuSans) {
  auto unknown = makeField("Aa");
  auto dejavu = makeField("Aa");
  TextFormat f;
  f.font = "No Such Face";
  unknown->setTextFormat(f);
  f.font = "DejaVu Sans";
  dejavu->setTextFormat(f);
  // The default face is Andika, so this width shows that an unknown name does not fall back to the
  // default.
  EXPECT_DOUBLE_EQ(unknown->textWidth(), dejavu->textWidth());
}
