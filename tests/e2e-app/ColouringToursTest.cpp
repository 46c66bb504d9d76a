// Each colouring page of unit 4 played through by its tour: a tap with nothing picked, a wrong
// colour, every region with its target (the last with the completion sound alone), the solution
// button clearing, showing and clearing the page, and refresh. The tours come from the same
// pictures as the pages (tools/colouring-pages/generate).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AppScript.h"
#include "ColourDump.h"
#include "Dump.h"

namespace e2e_test {
namespace {

namespace fs = std::filesystem;
using Alphas = std::vector<double>;
using namespace colour;

struct Page {
  int activity;
  int buttons;
  int regions;
};

void PrintTo(const Page& page, std::ostream* os) { *os << "activity " << page.activity; }

/** The sounds a tour must make, one a line. */
std::vector<std::string> expectedSounds(int activity) {
  std::ifstream in(fs::path(TAVRIN_SOURCE_DIR) / "tests/e2e-app/data/colouring" /
                   ("activity-" + std::to_string(activity) + ".sounds"));
  std::vector<std::string> sounds;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) sounds.push_back(line);
  }
  return sounds;
}

/** The first n regions coloured, the others not. */
Alphas firstColoured(int n, int regions) {
  Alphas alphas(static_cast<std::size_t>(regions), 0);
  for (int i = 0; i < n; ++i) alphas[static_cast<std::size_t>(i)] = 1;
  return alphas;
}

class ColouringTour : public AppScript, public testing::WithParamInterface<Page> {};

TEST_P(ColouringTour, PlaysThePageThrough) {
  const Page page = GetParam();
  removeFromFolder("externalSWF/{Unit 4}");
  fs::copy(fs::path(TAVRIN_SOURCE_DIR) / "content/{Unit 4}", folder / "externalSWF/{Unit 4}", fs::copy_options::recursive);

  ASSERT_EQ(run("colouring/activity-" + std::to_string(page.activity) + ".txt"), 0) << stdErr;
  EXPECT_EQ(problemsLogged(), std::vector<std::string>{});
  const std::vector<std::string> expected = expectedSounds(page.activity);
  ASSERT_EQ(expected.size(), static_cast<std::size_t>(page.regions) + 2);
  EXPECT_EQ(sounds().take(), expected);

  const Dump rest = dump("rest.json");
  ASSERT_TRUE(rest.valid());
  EXPECT_EQ(paletteButtons(rest), page.buttons);
  EXPECT_EQ(regionAlphas(rest), firstColoured(0, page.regions));
  EXPECT_EQ(solutionFrame(rest), 1);
  EXPECT_EQ(regionAlphas(dump("wrong.json")), firstColoured(0, page.regions)) << "neither no colour nor a wrong one paints";
  EXPECT_EQ(regionAlphas(dump("half.json")), firstColoured(page.regions / 2, page.regions));
  const Dump finished = dump("finished.json");
  EXPECT_EQ(regionAlphas(finished), firstColoured(page.regions, page.regions));
  EXPECT_EQ(solutionFrame(finished), 2) << "the solution button stands down";
  EXPECT_EQ(regionAlphas(dump("cleared.json")), firstColoured(0, page.regions));
  EXPECT_EQ(solutionFrame(dump("cleared.json")), 1);
  EXPECT_EQ(regionAlphas(dump("solution.json")), firstColoured(page.regions, page.regions));
  EXPECT_EQ(solutionFrame(dump("solution.json")), 2);
  EXPECT_EQ(regionAlphas(dump("solution-cleared.json")), firstColoured(0, page.regions));
  EXPECT_EQ(regionAlphas(dump("before-refresh.json")), firstColoured(1, page.regions));
  EXPECT_EQ(regionAlphas(dump("refreshed.json")), firstColoured(0, page.regions)) << "refresh took the colour away";
  EXPECT_EQ(solutionFrame(dump("refreshed.json")), 1);
}

INSTANTIATE_TEST_SUITE_P(UnitFour, ColouringTour,
                         testing::Values(Page{1, 5, 9}, Page{2, 5, 6}, Page{3, 5, 5}, Page{4, 5, 13}, Page{5, 5, 7},
                                         Page{6, 5, 14}, Page{7, 8, 8}, Page{8, 7, 13}, Page{9, 6, 6}),
                         [](const testing::TestParamInfo<Page>& info) {
                           return "Activity" + std::to_string(info.param.activity);
                         });

}  // namespace
}  // namespace e2e_test
