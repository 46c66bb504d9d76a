/*
 * Checks that the registered component classes can be created from their qualified names and
 * report the expected bases, and that three button classes behave as plain push buttons. The first
 * suite goes through the loader's createDisplayObject; the second creates straight from the
 * application's ClassSpace, then works the button with pointer events on the shared runtime. Both
 * need the fixture's SetUp, which registers the classes before the first lookup.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ComponentsTestSupport.h"
#include "app/library/Library.h"
#include "core/display/components/buttons/ButtonEvent.h"
#include "core/display/components/buttons/CoreButton.h"
#include "platform/loader/ModuleDocument.h"

namespace tavrin::testing {
namespace {

// One class to create. GoogleTest takes name as the suffix of the test's name, so it has to be
// unique in the suite and made of letters, digits or underscores. The isA field is a base class or
// an interface that the created object must report.
struct ClassCase {
  const char* name;
  const char* className;
  const char* isA;
};

class ComponentClassesTest : public ComponentsTest, public ::testing::WithParamInterface<ClassCase> {};

TEST_P(ComponentClassesTest, RegistryCreatesTheClassByItsQualifiedName) {
  auto object = platform::loader::createDisplayObject(*platform::ClassSpace::application(), GetParam().className);
  // ASSERT leaves the test body on null, so the dereference below is not reached.
  ASSERT_NE(object, nullptr);
  EXPECT_TRUE(platform::ClassSpace::application()->isA(*object, GetParam().isA));
}

INSTANTIATE_TEST_SUITE_P(
    Registry, ComponentClassesTest,
    ::testing::Values(
        ClassCase{"solution", Library::SOLUTION_BUTTON, "gr.vop.zerva.interfaces.IComponentWithPH"},
        ClassCase{"solutionWithCheck", Library::SOLUTION_BUTTON_WITH_CHECK,
                  "tavrin.display.components.buttons.SolutionButton"},
        ClassCase{"check", Library::CHECK_BUTTON, "gr.vop.display.components.buttons.CoreButton"},
        ClassCase{"return", Library::RETURN_BUTTON, "gr.vop.interfaces.IButton"},
        ClassCase{"sound", Library::SOUND_BUTTON, "gr.vop.zerva.interfaces.IRefreshObserver"},
        ClassCase{"withSound", Library::BUTTON_WITH_SOUND, "gr.vop.zerva.display.components.ControllerWithPH"},
        ClassCase{"interactive", Library::INTERACTIVE_ANIMATING_MC, "gr.vop.display.behaviours.IAnimatable"},
        ClassCase{"quit", "gr.vop.zerva.display.components.buttons.QuitButton",
                  "gr.vop.display.components.buttons.CoreButton"},
        ClassCase{"barLink", "gr.vop.zerva.display.components.buttons.ButtonBarNaviButton",
                  "gr.vop.display.components.buttons.CoreButton"},
        ClassCase{"playerStop", "gr.vop.zerva.display.components.buttons.AudioPlayerStopButton",
                  "gr.vop.display.components.buttons.CoreButton"}),
    [](const auto& info) { return std::string(info.param.name); });

class PlainPushButtonTest : public ComponentsTest, public ::testing::WithParamInterface<const char*> {};

// The face is 100 x 50 at the stage origin, so the press at (10, 10) lands on it while the release
// at (600, 600) is far outside. One click is still expected, as the press alone decides which
// button reports.
TEST_P(PlainPushButtonTest, DrawnPushButtonReportsClickAtTheRelease) {
  auto object = platform::ClassSpace::application()->create(GetParam());
  auto button = std::dynamic_pointer_cast<gr::vop::CoreButton>(object);
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->isToggle());
  // Keeps these classes apart from the buttons that do implement the button bar interface.
  EXPECT_FALSE(platform::ClassSpace::application()->isA(*button, "gr.vop.zerva.interfaces.IButtonBarButton"));
  button->setTimeline(buttonArtwork());
  stage().addChild(button);
  auto clicks = countEvents(*button, gr::vop::ButtonEvent::CLICKED);
  runtime.pointerDown(10, 10);
  runtime.pointerUp(600, 600);
  EXPECT_EQ(*clicks, 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PlainPushButtonTest,
                         ::testing::Values("gr.vop.zerva.display.components.buttons.QuitButton",
                                           "gr.vop.zerva.display.components.buttons.ButtonBarNaviButton",
                                           "gr.vop.zerva.display.components.buttons.AudioPlayerStopButton"));

}  // namespace
}  // namespace tavrin::testing
