// The book's own tap and multiple-choice activities toured headless, each solved by a child's taps:
// the sounds in order, the clones in their slots, the answers greyed at the end; the solution
// button clearing the page, refresh, and the solution from a fresh page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "AppScript.h"
#include "ChoiceDump.h"
#include "Dump.h"
#include "platform/io/FileRequest.h"
#include "platform/io/PngDecoder.h"

namespace e2e_test {
namespace {

namespace fs = std::filesystem;
using platform::Value;
using choice::faces;

constexpr const char* TAP_TAP = "tavrin.containers.exercises.tap.TapTap";

fs::path toursFolder() { return fs::path(TAVRIN_SOURCE_DIR) / "tests/e2e-app/data/tours"; }

/** The words after "# key: " in the tour's head. */
std::vector<std::string> headOf(const std::string& tour, const std::string& key) {
  std::ifstream in(toursFolder() / tour);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("# " + key + ": ", 0) != 0) continue;
    std::istringstream words(line.substr(key.size() + 4));
    std::vector<std::string> found;
    for (std::string word; words >> word;) found.push_back(word);
    return found;
  }
  return {};
}

std::vector<std::string> tours() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(toursFolder())) {
    std::string name = entry.path().filename().string();
    // The activity tours, "u<unit>a<activity>.txt"; the other tours of the folder are not these.
    if (name.size() > 2 && name[0] == 'u' && std::isdigit(static_cast<unsigned char>(name[1])) &&
        name.find('a') != std::string::npos)
      names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

/** A clone standing in the tap exercise: the number of its answer and the top left of its bounds. */
struct Clone {
  int answer = 0;
  double x = 0;
  double y = 0;
  int frame = 0;
};

/** The clones of the tap exercise, in child order. */
std::vector<Clone> clones(const Dump& dump) {
  std::vector<Clone> found;
  const Value* exercise = dump.byClass(TAP_TAP);
  if (!exercise) return found;
  for (const Value& child : Dump::children(*exercise)) {
    std::string kind = Dump::className(child);
    if (kind.rfind("Card", 0) != 0) continue;
    const platform::Rectangle box = Dump::bounds(child);
    found.push_back({std::stoi(kind.substr(4, kind.find("__") - 4)), box.x, box.y, child.get("currentFrame").toInt()});
  }
  return found;
}

/** The clones a tour's head names, "answer@x,y" each: where the clone's drawing starts. */
std::vector<Clone> expectedClones(const std::string& tour) {
  std::vector<Clone> found;
  for (const std::string& word : headOf(tour, "clones")) {
    std::size_t at = word.find('@'), comma = word.find(',');
    found.push_back({std::stoi(word.substr(0, at)), std::stod(word.substr(at + 1, comma - at - 1)),
                     std::stod(word.substr(comma + 1)), 2});
  }
  return found;
}

/** How far a pixel of the shot is from grey: the spread of its red, green and blue. */
std::optional<int> colourfulness(const fs::path& shot, double x, double y) {
  auto bytes = platform::io::readFile(shot);
  if (!bytes) return std::nullopt;
  auto bitmap = platform::io::decodePng(bytes.value());
  if (!bitmap) return std::nullopt;
  std::uint32_t argb = bitmap.value()->getPixel32(static_cast<int>(x), static_cast<int>(y));
  int r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
  return std::max({r, g, b}) - std::min({r, g, b});
}

class BookActivity : public AppScript, public testing::WithParamInterface<std::string> {};

TEST_P(BookActivity, IsSolvedByTapsClearedByItsButtonRefreshedAndSolvedByItsButton) {
  const std::string tour = GetParam();
  const std::string tag = tour.substr(0, tour.find('.'));
  useBookContent();
  ASSERT_EQ(run("tours/" + tour), 0) << stdErr;
  EXPECT_EQ(problemsLogged(), std::vector<std::string>{});
  EXPECT_EQ(sounds().take(), headOf(tour, "sounds")) << "a refusal first, then each right tap, the last completing";

  if (!headOf(tour, "faces").empty()) {
    std::vector<int> expected;
    for (const std::string& face : headOf(tour, "faces")) expected.push_back(std::stoi(face));
    const std::vector<int> open(expected.size(), 1);
    EXPECT_EQ(faces(dump(tag + "-solved.json")), expected) << "the right boxes found, the others open";
    EXPECT_EQ(faces(dump(tag + "-cleared.json")), open) << "the button down after completion: a press clears";
    EXPECT_EQ(faces(dump(tag + "-refreshed.json")), open) << "refresh opens every box";
    EXPECT_EQ(faces(dump(tag + "-solution.json")), expected) << "the solution shows the right boxes";
    EXPECT_EQ(faces(dump(tag + "-solution-cleared.json")), open);
    return;
  }
  const std::vector<Clone> expected = expectedClones(tour);
  auto expectInSlotOrder = [&expected](const std::vector<Clone>& placed) {
    ASSERT_EQ(placed.size(), expected.size()) << "one clone per slot";
    for (std::size_t k = 0; k < placed.size(); ++k) {
      SCOPED_TRACE("slot " + std::to_string(k + 1));
      EXPECT_EQ(placed[k].answer, expected[k].answer) << "the slots filled in slot order by their answers";
      EXPECT_EQ(placed[k].frame, 2) << "a placed clone shows its slot frame";
      EXPECT_NEAR(placed[k].x, expected[k].x, 0.01) << "the clone landed on its slot";
      // A line of text reaches above its card, so a clone's bounds may start higher than its drawing.
      EXPECT_LE(placed[k].y, expected[k].y + 0.01);
      EXPECT_GT(placed[k].y, expected[k].y - 40);
    }
  };
  {
    SCOPED_TRACE("solved by taps");
    expectInSlotOrder(clones(dump(tag + "-solved.json")));
  }
  EXPECT_TRUE(clones(dump(tag + "-cleared.json")).empty()) << "the button down after completion: a press clears";
  EXPECT_TRUE(clones(dump(tag + "-refreshed.json")).empty()) << "refresh empties every slot";
  EXPECT_EQ(clones(dump(tag + "-again.json")).size(), 1u) << "after refresh the first answer fits again";
  {
    SCOPED_TRACE("the solution from a fresh page");
    expectInSlotOrder(clones(dump(tag + "-solution.json")));
  }
  EXPECT_TRUE(clones(dump(tag + "-solution-cleared.json")).empty()) << "a second press clears the solution";
  // Every answer is greyed once the exercise is complete: used, a decoy, or the multi-clone answer.
  for (const std::string& point : headOf(tour, "answers")) {
    double x = std::stod(point.substr(0, point.find(','))), y = std::stod(point.substr(point.find(',') + 1));
    EXPECT_GT(colourfulness(out / (tag + "-rest.png"), x, y).value_or(0), 60) << "answer at " << point << " at rest";
    EXPECT_LT(colourfulness(out / (tag + "-solved.png"), x, y).value_or(255), 12) << "answer at " << point << " solved";
    EXPECT_LT(colourfulness(out / (tag + "-solution.png"), x, y).value_or(255), 12) << "answer at " << point
                                                                                    << " with the solution";
  }
}

INSTANTIATE_TEST_SUITE_P(Book, BookActivity, testing::ValuesIn(tours()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.param.substr(0, info.param.find('.'));
                         });

TEST_F(AppScript, WalkThroughTheBookLeavesNoButtonOfAPageAfterHome) {
  useBookContent();
  ASSERT_EQ(run("tours/book-walk.txt"), 0) << stdErr;
  const Dump home = dump("walk-home.json");
  EXPECT_FALSE(home.byClass("tavrin.display.components.buttons.SolutionButton")) << "no solution button after HOME";
  EXPECT_FALSE(home.byClass(TAP_TAP));
}

}  // namespace
}  // namespace e2e_test
