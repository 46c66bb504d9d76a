/*
 * Follows the keyboard through showing, hiding and parking, and the focus as it passes between
 * text targets. The KeyboardManager keeps its state statically: the focused target, the one
 * remembered after a hide, and the registered ones. Tests ask for focus with a fake target, tap
 * keys or stage points, and then compare the target's state with the manager's. Some reset and
 * start the manager again to get a different stage or layout.
 */
#include "KeyboardTestSupport.h"

#include "core/enum/ButtonState.h"

namespace tavrin::testing {
namespace {

using gr::vop::ITFManager;
using gr::vop::KeyboardManager;
using KeyboardManagerTest = KeyboardTest;

// Parked means standing at y 768, the height given at the start; y grows downwards, so the smaller
// activeY is higher up. Being the stage's last child draws the keyboard over the rest.
TEST_F(KeyboardManagerTest, KeyboardIsParkedBelowTheDesignAreaAndInvisible) {
  EXPECT_TRUE(KeyboardManager::enabled());
  EXPECT_EQ(keyboard()->y(), 768);
  EXPECT_EQ(keyboard()->defaultY(), 768);
  EXPECT_LT(keyboard()->activeY(), 768);
  EXPECT_FALSE(keyboard()->visible());
  EXPECT_EQ(runtime.stage()->children().back(), keyboard());
}

TEST_F(KeyboardManagerTest, FocusRequestShowsTheKeyboard) {
  FakeTarget target;
  focus(target);
  EXPECT_TRUE(keyboard()->isShown());
  EXPECT_TRUE(keyboard()->visible());
  EXPECT_EQ(keyboard()->y(), keyboard()->activeY());
  EXPECT_EQ(keyboard()->callButton()->state(), gr::vop::ButtonState::DOWN);
  EXPECT_EQ(KeyboardManager::focusedMngr(), &target);
}

// One target has the focus at a time. The key tap proves that typing follows it: only the second
// target receives the letter.
TEST_F(KeyboardManagerTest, SecondFocusRequestReturnsTheFirstTargetToDefault) {
  FakeTarget first, second;
  focus(first);
  focus(second);
  EXPECT_EQ(first.state(), ITFManager::DEFAULT);
  EXPECT_EQ(second.state(), ITFManager::FOCUSED);
  tapKey(1);
  EXPECT_EQ(first.text, "");
  EXPECT_EQ(second.text, "α");
}

// Hiding by a tap above takes the focus away but remembers the target, so showing the keyboard
// again can give it back.
TEST_F(KeyboardManagerTest, TapAboveHidesAndCallButtonRefocuses) {
  FakeTarget target;
  focus(target);
  tap(500, 100);
  // The clock moves on by 1000 before the keyboard is expected to be out of sight.
  now += 1000;
  at(now);
  EXPECT_FALSE(keyboard()->isShown());
  EXPECT_FALSE(keyboard()->visible());
  EXPECT_EQ(target.state(), ITFManager::DEFAULT);
  EXPECT_EQ(KeyboardManager::focusedMngr(), nullptr);
  EXPECT_EQ(KeyboardManager::referenceToPreviousMng(), &target);
  showKeyboard();
  EXPECT_EQ(target.state(), ITFManager::FOCUSED);
  EXPECT_EQ(KeyboardManager::focusedMngr(), &target);
}

// In contrast to a tap above, hiding by the call button leaves the target focused.
TEST_F(KeyboardManagerTest, CallButtonHidesWithoutTakingTheFocus) {
  FakeTarget target;
  focus(target);
  auto button = keyboard()->callButton();
  // The button's position is relative to the keyboard, so the keyboard's y is added to get a stage
  // point; the 10s move the tap in from the corner.
  tap(button->x() + 10, keyboard()->y() + button->y() + 10);
  EXPECT_FALSE(keyboard()->isShown());
  EXPECT_EQ(target.state(), ITFManager::FOCUSED);
  EXPECT_EQ(KeyboardManager::focusedMngr(), &target);
}

TEST_F(KeyboardManagerTest, TapOnTheKeyboardKeepsItShown) {
  FakeTarget target;
  focus(target);
  tapKey(1);
  EXPECT_TRUE(keyboard()->isShown());
  EXPECT_EQ(target.state(), ITFManager::FOCUSED);
}

// The same tap hides the keyboard when a target has the focus; with none registered it must do
// nothing.
TEST_F(KeyboardManagerTest, TapAboveWithoutTargetsKeepsTheKeyboardShown) {
  showKeyboard();
  tap(500, 100);
  EXPECT_TRUE(keyboard()->isShown());
}

// The target is disabled after being remembered, so its state has to be looked at again when the
// keyboard returns.
TEST_F(KeyboardManagerTest, DisabledRememberedTargetIsNotRefocused) {
  FakeTarget target;
  focus(target);
  tap(500, 100);
  target.setState(ITFManager::DISABLED);
  showKeyboard();
  EXPECT_EQ(target.state(), ITFManager::DISABLED);
  EXPECT_EQ(KeyboardManager::focusedMngr(), nullptr);
}

// Unregistering must clear both places where the manager refers to a target: first as the focused
// one, then as the remembered one.
TEST_F(KeyboardManagerTest, UnregisteredTargetIsNeitherFocusedNorRemembered) {
  FakeTarget target;
  focus(target);
  KeyboardManager::unregister(target);
  EXPECT_EQ(target.state(), ITFManager::DISABLED);
  EXPECT_EQ(KeyboardManager::focusedMngr(), nullptr);

  FakeTarget remembered;
  focus(remembered);
  tap(500, 100);
  ASSERT_EQ(KeyboardManager::referenceToPreviousMng(), &remembered);
  KeyboardManager::unregister(remembered);
  EXPECT_EQ(KeyboardManager::referenceToPreviousMng(), nullptr);
  EXPECT_TRUE(KeyboardManager::tfManagers().empty());
}

// The keyboard is hidden, called back and at once sent away, and must still end up parked. The tap
// then goes to the centre of key 1 and must type nothing.
TEST_F(KeyboardManagerTest, ParkedKeyboardTakesNoTaps) {
  FakeTarget target;
  focus(target);
  hideKeyboard();
  KeyboardManager::focusRequest(target);
  KeyboardManager::setActivateKeyboard(false);
  now += 1000;
  at(now);
  ASSERT_EQ(keyboard()->y(), 768);
  EXPECT_FALSE(keyboard()->visible());
  auto [x, y] = centre(1);
  runtime.pointerDown(x, y);
  runtime.pointerUp(x, y);
  EXPECT_EQ(target.text, "");
}

TEST_F(KeyboardManagerTest, ActivateKeyboardDoesNothingBeforeTheStart) {
  KeyboardManager::reset();
  KeyboardManager::setActivateKeyboard(true);
  EXPECT_FALSE(KeyboardManager::enabled());
  EXPECT_EQ(KeyboardManager::keyboard(), nullptr);
}

}  // namespace
}  // namespace tavrin::testing

namespace tavrin::testing {
namespace {

// The manager is started again after the caption is added, so the keyboard lies above it on the
// stage. The tap at (50, 20) falls on the 200 x 40 caption, and unlike a tap on empty stage it
// does not hide the keyboard.
TEST_F(KeyboardManagerTest, TapOnAPlainTextFieldKeepsKeyboardAndFocus) {
  gr::vop::KeyboardManager::reset();
  auto caption = std::make_shared<platform::TextField>();
  caption->setWidth(200);
  caption->setHeight(40);
  caption->setText("label");
  runtime.stage()->addChild(caption);
  gr::vop::KeyboardManager::activate(runtime.stage(), 768, std::make_shared<TavrinKeyboardProperties>());
  FakeTarget target;
  focus(target);
  tap(50, 20);
  EXPECT_TRUE(keyboard()->isShown());
  EXPECT_EQ(target.state(), gr::vop::ITFManager::FOCUSED);
  EXPECT_EQ(gr::vop::KeyboardManager::focusedMngr(), &target);
}

// No layout is passed to activate(), and keys 1 and 26 then type the first and last English
// letters.
TEST_F(KeyboardManagerTest, StartedWithoutLayoutFallsBackToEnglish) {
  gr::vop::KeyboardManager::reset();
  gr::vop::KeyboardManager::activate(runtime.stage(), 768);
  FakeTarget target;
  focus(target);
  tapKey(1);
  tapKey(26);
  EXPECT_EQ(target.text, "az");
}

}  // namespace
}  // namespace tavrin::testing
