/*
 * Checks how the bar's unit indicator turns a module's path into a unit label and an activity
 * number. Setting up a module passes its path to the indicator, which either hides or picks frame
 * 1 for a unit alone or frame 2 for a unit with an activity, then fills its text fields from the
 * digits in the path segments. A table of paths covers the normal and the malformed forms, and
 * separate tests cover visibility over time and the digit search.
 */
#include <gtest/gtest.h>

#include "app/display/buttonbar/UnitIndicator.h"
#include "tests/components-buttonbar/ButtonBarTestSupport.h"

namespace buttonbar_test {
namespace {

// One path with the display expected of it. The unit text is compared only for a visible
// indicator, and the activity text only when the frame is 2.
struct IndicatorCase {
  const char* name;
  std::optional<std::string> path;
  bool visible;
  int frame;
  std::string unit;
  std::string activity;
};

class UnitIndicatorTest : public ButtonBarTest, public ::testing::WithParamInterface<IndicatorCase> {};

TEST_P(UnitIndicatorTest, SetupShowsTheModulesUnitAndActivity) {
  makeBar();
  ModuleFacts facts;
  facts.path = GetParam().path;
  setUpWith(facts);
  auto indicator = bar->getUnitIndicator();
  ASSERT_TRUE(indicator);
  EXPECT_EQ(indicator->visible(), GetParam().visible);
  // Hidden cases end here, so the frame 0 and the empty texts in their rows are placeholders that
  // are not compared.
  if (!GetParam().visible) return;
  EXPECT_EQ(indicator->currentFrame(), GetParam().frame);
  ASSERT_TRUE(indicator->getMainTextfield());
  EXPECT_EQ(indicator->getMainTextfield()->text(), GetParam().unit);
  if (GetParam().frame == 2) {
    ASSERT_TRUE(indicator->getSecondaryTextfield());
    // Frame 2 needs two distinct fields; if both getters gave the same one, the activity would
    // overwrite the unit.
    EXPECT_NE(indicator->getSecondaryTextfield(), indicator->getMainTextfield());
    EXPECT_EQ(indicator->getSecondaryTextfield()->text(), GetParam().activity);
  }
}

// Numbers are taken by position, counting segments from zero: "Unit 5/Activity" gives an empty
// unit because segment 1 is "Activity", and the 5 in segment 0 is not used. Missing segments and
// segments without digits give empty text, not a hidden indicator. The case names become test
// names, so they hold letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Paths, UnitIndicatorTest,
    ::testing::Values(
        IndicatorCase{"Unit1Activity2", "externalSWF/{Unit 1}/Activity 2/root.svg", true, 2, "Ενότητα 1", "2"},
        IndicatorCase{"Unit10Activity12", "externalSWF/{Unit 10}/Activity 12/root.svg", true, 2, "Ενότητα 10", "12"},
        IndicatorCase{"UnitMenu", "externalSWF/{Unit 3}/root.svg", true, 1, "Ενότητα 3", ""},
        IndicatorCase{"HomeModule", "externalSWF/root.svg", false, 0, "", ""},
        IndicatorCase{"NoPath", std::nullopt, false, 0, "", ""},
        IndicatorCase{"UnitWithoutSegmentOne", "Unit", true, 1, "", ""},
        IndicatorCase{"UnitFolderWithoutDigits", "externalSWF/{Unit}/Activity 4/root.svg", true, 2, "", "4"},
        IndicatorCase{"ActivityWithoutSegmentTwo", "Unit 5/Activity", true, 2, "", ""},
        IndicatorCase{"ActivityFolderWithoutDigits", "externalSWF/{Unit 6}/Activity/root.svg", true, 2, "Ενότητα 6",
                      ""}),
    [](const ::testing::TestParamInfo<IndicatorCase>& info) { return std::string(info.param.name); });

TEST_F(ButtonBarTest, IndicatorShownAgainAfterTheHomeModuleHidIt) {
  makeBar();
  setUpWith(homeModule());
  ASSERT_TRUE(bar->getUnitIndicator());
  EXPECT_FALSE(bar->getUnitIndicator()->visible());
  // A second setup on the same bar must undo the hiding done by the first.
  setUpWith(ModuleFacts{});
  EXPECT_TRUE(bar->getUnitIndicator()->visible());
  EXPECT_EQ(bar->getUnitIndicator()->getMainTextfield()->text(), "Ενότητα 1");
}

TEST_F(ButtonBarTest, IndicatorStaysHiddenUntilAModuleIsSetUp) {
  // A bar whose first module never comes (it could not be loaded) shows no sample unit.
  makeBar();
  int indicators = 0;
  for (int i = 0; i < bar->numChildren(); ++i) {
    if (auto indicator = std::dynamic_pointer_cast<tavrin::UnitIndicator>(bar->getChildAt(i))) {
      ++indicators;
      EXPECT_FALSE(indicator->visible());
    }
  }
  // Without this count the test would also pass on a bar that has no indicator among its children.
  EXPECT_GT(indicators, 0);
}

TEST(UnitIndicatorDigits, FirstRunOfDigitsIsTakenWhole) {
  EXPECT_EQ(tavrin::UnitIndicator::firstDigits("{Unit 10}"), "10");
  // The run ends at the first character that is not a digit, so the 3 after the b is dropped.
  EXPECT_EQ(tavrin::UnitIndicator::firstDigits("Activity 12b3"), "12");
  EXPECT_EQ(tavrin::UnitIndicator::firstDigits("Activity"), "");
  EXPECT_EQ(tavrin::UnitIndicator::firstDigits(""), "");
}

}  // namespace
}  // namespace buttonbar_test
