/*
 * Checks the buttons that carry an icon: which icon frame each kind shows, where the solution
 * button stands, how JSON parameters reach a button, and how the checking variant shows its mark.
 * Buttons get their artwork first and are then added to the stage, and expectations are read after
 * that. The button, its icon and its mark each have their own timeline, so a change of button
 * state must not disturb the icon's frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "ComponentsTestSupport.h"
#include "app/display/components/buttons/CheckButton.h"
#include "app/display/components/buttons/ReturnButton.h"
#include "app/display/components/buttons/SolutionButton.h"
#include "app/display/components/buttons/SolutionButtonWithCheck.h"
#include "app/enum/ButtonIconTypes.h"
#include "platform/display/Container.h"
#include "platform/reflect/Json.h"

namespace tavrin::testing {
namespace {

using gr::vop::ButtonState;

class IconButtonTest : public ComponentsTest {
 protected:
  // Gives T the standard face with an icon on the three state frames. The mark is added on request
  // only, for buttons that look for a Checker among their children.
  template <class T>
  std::shared_ptr<T> make(bool withChecker = false) {
    auto button = std::make_shared<T>();
    std::vector<platform::TimelineElement> extra{element(1, 3, makeIcon)};
    if (withChecker) extra.push_back(element(1, 3, makeChecker));
    button->setTimeline(buttonArtwork(std::move(extra)));
    return button;
  }
};

// One icon button kind. The make field is a factory and not a ready button, because the parameter
// values are built before a fixture has run SetUp and registered the classes.
struct IconCase {
  const char* name;
  std::function<std::shared_ptr<ButtonWithIcon>()> make;
  int iconFrame;
  bool toggle;
};

class IconKindTest : public IconButtonTest, public ::testing::WithParamInterface<IconCase> {};

// The icon's timeline has 5 frames, one per kind, so a check button must rest on 5 and a return
// button on 2. The frame is read again after three stage frames, to show that the icon does not
// play on, and after DOWN, to show that it does not follow the button.
TEST_P(IconKindTest, IconShowsTheFrameOfItsKindOnTheStage) {
  auto button = GetParam().make();
  button->setTimeline(buttonArtwork({element(1, 3, makeIcon)}));
  EXPECT_EQ(button->isToggle(), GetParam().toggle);
  stage().addChild(button);
  ASSERT_NE(button->icon(), nullptr);
  EXPECT_EQ(button->icon()->currentFrame(), GetParam().iconFrame);
  runFrames(3);
  EXPECT_EQ(button->icon()->currentFrame(), GetParam().iconFrame);
  button->setState(ButtonState::DOWN);
  EXPECT_EQ(button->icon()->currentFrame(), GetParam().iconFrame);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, IconKindTest,
    ::testing::Values(IconCase{"check", [] { return std::make_shared<CheckButton>(); }, 5, true},
                      IconCase{"return", [] { return std::make_shared<ReturnButton>(); }, 2, false},
                      IconCase{"solution", [] { return std::make_shared<SolutionButton>(); }, 1, true},
                      IconCase{"solutionWithCheck", [] { return std::make_shared<SolutionButtonWithCheck>(); }, 1,
                               true}),
    [](const auto& info) { return std::string(info.param.name); });

// The position and scale of the parent page, with the bounds given to the button. Cases that leave
// out bounds get the non-empty default, and the last one passes an empty rectangle.
struct PlaceCase {
  const char* name;
  double x, y, scale;
  platform::Rectangle bounds{300, 200, 120, 90};
};

class SolutionPlaceTest : public IconButtonTest, public ::testing::WithParamInterface<PlaceCase> {};

// The button's corner must land on stage point (40, 655) whatever the parent or the bounds. With
// the page at (20, 30) and scale 2, that means a local position of (10, 312.5), since 20 + 2 * 10
// = 40 and 30 + 2 * 312.5 = 655.
TEST_P(SolutionPlaceTest, SolutionButtonStandsAtTheStagePointWhateverItsBounds) {
  auto page = std::make_shared<platform::Container>();
  page->setX(GetParam().x);
  page->setY(GetParam().y);
  page->setScaleX(GetParam().scale);
  page->setScaleY(GetParam().scale);
  stage().addChild(page);
  auto button = make<SolutionButton>();
  button->setBounds(GetParam().bounds);
  page->addChild(button);

  platform::Point corner = button->localToGlobal({0, 0});
  EXPECT_NEAR(corner.x, 40, 1e-9);
  EXPECT_NEAR(corner.y, 655, 1e-9);
  // Size is measured in the parent's units, so it is 58 under the scaled page too.
  EXPECT_NEAR(button->width(), 58, 1e-9);
  EXPECT_NEAR(button->height(), 58, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Parents, SolutionPlaceTest,
                         ::testing::Values(PlaceCase{"stage", 0, 0, 1}, PlaceCase{"offset", 130, -40, 1},
                                           PlaceCase{"scaled", 20, 30, 2},
                                           PlaceCase{"placedWithNoDrawing", 0, 0, 1, {0, 0, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The button is built directly and not by name, so its class info is set by hand before the
// parameters are applied. The unknown key "colour" must pass without an exception, which would
// fail the test.
TEST_F(IconButtonTest, ParamsReachTheButtonAndUnknownKeysAreIgnored) {
  auto button = make<ReturnButton>();
  button->setClassInfo(platform::ClassSpace::application()->find("tavrin.display.components.buttons.ReturnButton"));
  button->initWithParams(platform::parseJson(R"({"x":12,"name":"back","colour":"red"})"));
  EXPECT_EQ(button->x(), 12);
  EXPECT_EQ(button->name(), "back");
}

// One answer: markFrame is the frame of the mark, and iconFrame that of the icon inside the mark.
// A right answer gives 2 and 3, a wrong one 3 and 4.
struct CheckCase {
  const char* name;
  bool right;
  int markFrame;
  int iconFrame;
};

class SolutionCheckTest : public IconButtonTest, public ::testing::WithParamInterface<CheckCase> {};

// The mark starts hidden. Calling check() shows it and also disables the button, so the answer
// cannot be pressed again until uncheck() hides the mark and sets the button UP.
TEST_P(SolutionCheckTest, CheckShowsTheMarkAndDisablesUncheckHidesItAndSetsUp) {
  auto button = make<SolutionButtonWithCheck>(true);
  stage().addChild(button);
  ASSERT_NE(button->checker(), nullptr);
  EXPECT_FALSE(button->checker()->visible());

  button->check(GetParam().right);
  EXPECT_TRUE(button->checker()->visible());
  EXPECT_EQ(button->checker()->currentFrame(), GetParam().markFrame);
  // Looked up inside the mark, because the button has an icon of its own that keeps showing the
  // button's kind.
  auto icon = button->checker()->getFirstChildOfType<ButtonIcon>();
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->currentFrame(), GetParam().iconFrame);
  EXPECT_EQ(button->state(), ButtonState::DISABLED);
  EXPECT_EQ(button->currentFrame(), 3);

  button->uncheck();
  EXPECT_FALSE(button->checker()->visible());
  EXPECT_EQ(button->state(), ButtonState::UP);
  EXPECT_TRUE(button->isActivated());
}

INSTANTIATE_TEST_SUITE_P(Answers, SolutionCheckTest,
                         ::testing::Values(CheckCase{"right", true, 2, 3}, CheckCase{"wrong", false, 3, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrin::testing
