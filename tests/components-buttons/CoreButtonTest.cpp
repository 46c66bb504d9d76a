/*
 * Pins down how push and toggle buttons move between the up, down and disabled states, and when
 * they send their events. Tests place a button with drawn artwork on the stage, feed pointer
 * events through the shared runtime, then compare state, timeline frame and event counts.
 * ReturnButton stands for the push kind, which sends CLICKED, and CheckButton for the toggle kind,
 * which sends PRESSED. Rules common to both kinds are in SetStateTest, which runs each of its
 * tests once per kind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ComponentsTestSupport.h"
#include "app/display/components/buttons/CheckButton.h"
#include "app/display/components/buttons/ReturnButton.h"
#include "core/display/components/buttons/ButtonEvent.h"
#include "core/display/components/buttons/ButtonWithLabel.h"
#include "core/display/components/buttons/CoreButton.h"
#include "core/utils/AbstractClassError.h"
#include "platform/text/TextField.h"

namespace tavrin::testing {
namespace {

using gr::vop::ButtonEvent;
using gr::vop::ButtonState;
using gr::vop::CoreButton;

/** A push or toggle button with a 100 x 50 face at (100, 100) on the stage. */
class CoreButtonTest : public ComponentsTest {
 protected:
  // Builds a button of type T and puts it on the stage. The counters are attached after addChild,
  // so anything sent while the button is being added is not counted. They are replaced on each
  // call and therefore follow the last button placed.
  template <class T>
  std::shared_ptr<T> place() {
    auto button = std::make_shared<T>();
    button->setTimeline(buttonArtwork({element(1, 3, makeIcon)}));
    button->setX(100);
    button->setY(100);
    stage().addChild(button);
    clicks = countEvents(*button, ButtonEvent::CLICKED);
    presses = countEvents(*button, ButtonEvent::PRESSED);
    return button;
  }
  // The face covers x 100 to 200 and y 100 to 150, so (150, 125) is its centre and (600, 600) lies
  // well outside.
  void press() { runtime.pointerDown(150, 125); }
  void releaseOver() { runtime.pointerUp(150, 125); }
  void releaseOutside() { runtime.pointerUp(600, 600); }

  std::shared_ptr<int> clicks, presses;
};

// Being added to the stage resets the button: a DISABLED state set beforehand gives way to UP,
// frame 1 and active. A caller that wants a disabled button has to set that state after addChild.
TEST_F(CoreButtonTest, ComesUpUpAndActiveOnTheStageWhateverItWasGiven) {
  auto button = std::make_shared<ReturnButton>();
  button->setTimeline(buttonArtwork());
  button->setState(ButtonState::DISABLED);
  EXPECT_FALSE(button->isActivated());
  stage().addChild(button);
  EXPECT_EQ(button->state(), ButtonState::UP);
  EXPECT_EQ(button->currentFrame(), 1);
  EXPECT_TRUE(button->isActivated());
  EXPECT_TRUE(button->showsHandCursor());
}

// A push button reports at the release, not at the press, and sends CLICKED only; the PRESSED
// counter stays at 0.
TEST_F(CoreButtonTest, PushShowsDownWhilePressedAndReportsAtTheReleaseOverIt) {
  auto button = place<ReturnButton>();
  press();
  EXPECT_EQ(button->state(), ButtonState::DOWN);
  EXPECT_EQ(button->currentFrame(), 2);
  EXPECT_EQ(*clicks, 0);
  releaseOver();
  EXPECT_EQ(button->state(), ButtonState::UP);
  EXPECT_EQ(button->currentFrame(), 1);
  EXPECT_EQ(*clicks, 1);
  EXPECT_EQ(*presses, 0);
}

// The release counts wherever it happens, as long as the press began on the button.
TEST_F(CoreButtonTest, ReleaseOutsideStillReportsClick) {
  auto button = place<ReturnButton>();
  press();
  releaseOutside();
  EXPECT_EQ(button->state(), ButtonState::UP);
  EXPECT_EQ(*clicks, 1);
}

// Leaving the face during a press neither cancels it nor lets the button up, and coming back does
// not add a second click.
TEST_F(CoreButtonTest, DragOffAndBackReportsOneClick) {
  auto button = place<ReturnButton>();
  press();
  runtime.pointerMove(600, 600);
  EXPECT_EQ(button->state(), ButtonState::DOWN);
  runtime.pointerMove(150, 125);
  releaseOver();
  EXPECT_EQ(*clicks, 1);
  press();
  runtime.pointerMove(600, 600);
  releaseOutside();
  EXPECT_EQ(*clicks, 2);
  // This release has no press before it, so the count stays at 2.
  releaseOver();
  EXPECT_EQ(*clicks, 2);
}

// The reverse of a drag off: the press starts on empty stage, so a release over the button must
// not be taken for a click.
TEST_F(CoreButtonTest, ReleaseWithoutAPressOnItReportsNothing) {
  auto button = place<ReturnButton>();
  runtime.pointerDown(600, 600);
  releaseOver();
  EXPECT_EQ(*clicks, 0);
  EXPECT_EQ(button->state(), ButtonState::UP);
}

// A toggle changes state at the press and keeps it after the release, while PRESSED is sent only
// at the release. The first round goes from UP to DOWN and the second from DOWN to UP; the second
// release is outside and still counts, giving 2.
TEST_F(CoreButtonTest, ToggleFlipsAtThePressAndReportsAtTheRelease) {
  auto button = place<CheckButton>();
  ASSERT_TRUE(button->isToggle());
  press();
  EXPECT_EQ(button->state(), ButtonState::DOWN);
  EXPECT_EQ(button->currentFrame(), 2);
  EXPECT_EQ(*presses, 0);
  releaseOver();
  EXPECT_EQ(button->state(), ButtonState::DOWN);
  EXPECT_EQ(*presses, 1);
  press();
  EXPECT_EQ(button->state(), ButtonState::UP);
  EXPECT_EQ(button->currentFrame(), 1);
  releaseOutside();
  EXPECT_EQ(button->state(), ButtonState::UP);
  EXPECT_EQ(*presses, 2);
  EXPECT_EQ(*clicks, 0);
}

struct SilentCase {
  const char* name;
  bool toggle;
};

// Runs its tests for both kinds of button. Push buttons send CLICKED and toggles send PRESSED, so
// the tests add the two counters and one expectation serves both.
class SetStateTest : public CoreButtonTest, public ::testing::WithParamInterface<SilentCase> {
 protected:
  std::shared_ptr<CoreButton> placeKind() {
    if (GetParam().toggle) return place<CheckButton>();
    return place<ReturnButton>();
  }
};

// State changes made by code are silent; events come from the pointer alone. Otherwise a listener
// that sets the state could set itself off again.
TEST_P(SetStateTest, SetStateSendsNothing) {
  auto button = placeKind();
  button->setState(ButtonState::DOWN);
  button->setState(ButtonState::UP);
  button->setState(ButtonState::DISABLED);
  button->setState(ButtonState::UP);
  EXPECT_EQ(*clicks, 0);
  EXPECT_EQ(*presses, 0);
}

// Frame 3 and the inactive flag are set by hand while the state is still UP. If setState(UP) did
// its work again, it would go to frame 1 and reactivate the button, so both values surviving
// proves the early exit.
TEST_P(SetStateTest, SetStateWithTheCurrentStateDoesNothing) {
  auto button = placeKind();
  button->gotoAndStop(3);
  button->deactivate();
  button->setState(ButtonState::UP);
  EXPECT_EQ(button->currentFrame(), 3);
  EXPECT_FALSE(button->isActivated());
}

// Disabling shows frame 3, drops the hand cursor and ignores the pointer. Setting UP brings all of
// it back without a separate activate() call.
TEST_P(SetStateTest, DisabledButtonIsInertUntilSetUpAgain) {
  auto button = placeKind();
  button->setState(ButtonState::DISABLED);
  EXPECT_EQ(button->currentFrame(), 3);
  EXPECT_FALSE(button->isActivated());
  EXPECT_FALSE(button->showsHandCursor());
  press();
  releaseOver();
  EXPECT_EQ(button->state(), ButtonState::DISABLED);
  EXPECT_EQ(*clicks + *presses, 0);

  button->setState(ButtonState::UP);
  EXPECT_EQ(button->currentFrame(), 1);
  press();
  releaseOver();
  EXPECT_EQ(*clicks + *presses, 1);
}

// Disabling in mid-press must also drop the pending press. The later press and release then give
// exactly one event, which shows that nothing was left over from the first.
TEST_P(SetStateTest, DisabledBetweenPressAndReleaseSendsNothing) {
  auto button = placeKind();
  press();
  button->setState(ButtonState::DISABLED);
  releaseOver();
  EXPECT_EQ(*clicks + *presses, 0);
  button->setState(ButtonState::UP);
  press();
  releaseOutside();
  EXPECT_EQ(*clicks + *presses, 1);
}

// The first finger presses the button before the second makes the gesture a pinch, so the button
// has to go back to the state it had. Starting from both UP and DOWN matters most for the toggle,
// which has already flipped at the press.
TEST_P(SetStateTest, PinchOverTheButtonTakesThePressBackAndReportsNothing) {
  auto button = placeKind();
  for (const ButtonState* before : {&ButtonState::UP, &ButtonState::DOWN}) {
    button->setState(*before);
    runtime.pointerDown(130, 125, 1);
    runtime.pointerDown(170, 125, 2);
    // The fingers go from 40 apart (130 and 170) to 80 apart (110 and 190) and stay on the face,
    // so leaving the button cannot be what cancels the press.
    runtime.pointerMove(110, 125, 1);
    runtime.pointerMove(190, 125, 2);
    runtime.pointerUp(110, 125, 1);
    runtime.pointerUp(190, 125, 2);
    EXPECT_EQ(button->state(), *before);
    // The value of a state is also its timeline frame: 1 for UP and 2 for DOWN.
    EXPECT_EQ(button->currentFrame(), before->value);
    EXPECT_EQ(*clicks + *presses, 0);
  }
  // A plain tap of a finger still works it.
  button->setState(ButtonState::UP);
  runtime.pointerDown(150, 125, 1);
  runtime.pointerUp(150, 125, 1);
  EXPECT_EQ(*clicks + *presses, 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, SetStateTest,
                         ::testing::Values(SilentCase{"push", false}, SilentCase{"toggle", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Unlike DISABLED, deactivate() leaves the look alone: the toggle stays DOWN on frame 2 and merely
// ignores the pointer. After activate() the next press flips it from that kept state to UP.
TEST_F(CoreButtonTest, DeactivateKeepsStateAndFrame) {
  auto button = place<CheckButton>();
  button->setState(ButtonState::DOWN);
  button->deactivate();
  EXPECT_EQ(button->state(), ButtonState::DOWN);
  EXPECT_EQ(button->currentFrame(), 2);
  press();
  releaseOver();
  EXPECT_EQ(*presses, 0);
  button->activate();
  press();
  releaseOver();
  EXPECT_EQ(*presses, 1);
  EXPECT_EQ(button->state(), ButtonState::UP);
}

// The point is 5 units in from the button's corner, over its drawn artwork, yet the hit must be
// the button itself, or presses would go to a child.
TEST_F(CoreButtonTest, DrawnChildrenNeverTakeThePointer) {
  auto button = place<ReturnButton>();
  EXPECT_EQ(stage().hitTarget(105, 105).get(), button.get());
}

// Creating either base by name must throw AbstractClassError rather than return null or a
// half-usable button.
TEST_F(CoreButtonTest, AbstractBasesRefuseCreationByName) {
  auto& space = *platform::ClassSpace::application();
  EXPECT_THROW(space.create("gr.vop.display.components.buttons.CoreButton"), gr::vop::AbstractClassError);
  EXPECT_THROW(space.create("gr.vop.display.components.buttons.ButtonWithLabel"), gr::vop::AbstractClassError);
}

// A concrete subclass, needed because ButtonWithLabel itself refuses creation by name.
class LabelButton : public gr::vop::ButtonWithLabel {
 public:
  explicit LabelButton(std::string text = "") : ButtonWithLabel(std::move(text)) {}
};

// The text is handed over before there is any field to show it; once the artwork's TextField is in
// place and the button is on the stage, the field must carry it. A later setLabelText() has to
// change both the field and the stored text.
TEST_F(CoreButtonTest, LabelShowsTheTextAndIsNotSelectable) {
  auto button = std::make_shared<LabelButton>("ABC");
  button->setTimeline(buttonArtwork({element(1, 3, [] { return std::make_shared<platform::TextField>(); })}));
  stage().addChild(button);
  ASSERT_NE(button->label(), nullptr);
  EXPECT_EQ(button->label()->text(), "ABC");
  EXPECT_FALSE(button->label()->selectable());
  button->setLabelText("xyz");
  EXPECT_EQ(button->label()->text(), "xyz");
  EXPECT_EQ(button->labelText(), "xyz");
}

}  // namespace
}  // namespace tavrin::testing
