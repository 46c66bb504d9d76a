// A colouring page of the book played start to finish by a headless script, as a child's taps
// play it, with the sounds it plays in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppScript.h"
#include "ColourDump.h"
#include "Dump.h"

namespace e2e_test {
namespace {

using Names = std::vector<std::string>;
using namespace colour;

// One run writes every dump and the checks read them afterwards, so a nonzero result stops the
// test before stale or absent dumps are compared.
TEST_F(AppScript, ColourPageIsPlayedStartToFinishThenClearedShownClearedAndRefreshed) {
  ASSERT_EQ(run("colour-page.txt"), 0) << stdErr;
  EXPECT_EQ(problemsLogged(), std::vector<std::string>{});
  // The five regions account for four correct.mp3 and the complete.mp3: the region that finishes
  // the page sounds completion alone. The correct.mp3 at the end comes after completion.
  EXPECT_EQ(sounds().take(), (Names{"wrong.mp3", "correct.mp3", "correct.mp3", "correct.mp3", "correct.mp3",
                                    "complete.mp3", "correct.mp3"}));
  using Alphas = std::vector<double>;
  const Dump rest = dump("colour-rest.json");
  ASSERT_TRUE(rest.valid());
  EXPECT_EQ(paletteButtons(rest), 5);
  // Parentheses matter here: Alphas(5, 0) is five zeros, while Alphas{5, 0} would be the two
  // numbers 5 and 0. The comparison is exact, so a region caught halfway through a fade fails it.
  EXPECT_EQ(regionAlphas(rest), Alphas(5, 0));
  EXPECT_EQ(solutionFrame(rest), 1);
  EXPECT_EQ(regionAlphas(dump("colour-wrong.json")), Alphas(5, 0)) << "neither no colour nor a wrong one paints";
  const Dump finished = dump("colour-finished.json");
  EXPECT_EQ(regionAlphas(finished), Alphas(5, 1));
  EXPECT_EQ(solutionFrame(finished), 2) << "the solution button stands down";
  EXPECT_EQ(solutionFrame(dump("colour-locked.json")), 2);
  EXPECT_EQ(regionAlphas(dump("colour-cleared.json")), Alphas(5, 0));
  EXPECT_EQ(solutionFrame(dump("colour-cleared.json")), 1);
  EXPECT_EQ(regionAlphas(dump("colour-solution.json")), Alphas(5, 1));
  EXPECT_EQ(solutionFrame(dump("colour-solution.json")), 2);
  EXPECT_EQ(regionAlphas(dump("colour-refreshed.json")), Alphas(5, 0));
  EXPECT_EQ(solutionFrame(dump("colour-refreshed.json")), 1);
  EXPECT_EQ(regionAlphas(dump("colour-after-refresh.json")), Alphas(5, 0)) << "refresh took the colour away";
}

}  // namespace
}  // namespace e2e_test
