/*
 * Checks the button bar from creation by name to the reports it sends when pressed. A test makes
 * the bar, sets it up with a module's facts, lets the tweens finish on the virtual clock, then
 * reads scales or taps buttons. Buttons are read and tapped by position but activated and reported
 * by id, and the two part ways towards the end of the bar. The later tests follow the narration
 * player and the on-screen keyboard, which the bar shows, hides or leaves alone as modules change.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/display/buttonbar/DruvelaButtonBarButton.h"
#include "core/utils/AbstractClassError.h"
#include "tests/components-buttonbar/ButtonBarTestSupport.h"

namespace buttonbar_test {
namespace {

// Scale at which an active button comes to rest; an inactive one rests at 0.
constexpr double DRAWN_SCALE = 1.05;
// The index is the position and the value is the id. They agree up to 6; after that position 7
// holds id 8 and position 8 holds id 9.
const std::vector<int> ORDER = {0, 1, 2, 3, 4, 5, 6, 8, 9};

bool contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// --- Classes -------------------------------------------------------------------------------------

TEST_F(ButtonBarTest, AbstractBasesAreRefusedByName) {
  auto& space = *platform::ClassSpace::application();
  // The abstract names are known to the class space, but creating them must throw instead of
  // giving a half-usable bar.
  EXPECT_THROW(space.create("gr.vop.zerva.display.buttonbar.ButtonBar"), gr::vop::AbstractClassError);
  EXPECT_THROW(space.create("gr.vop.zerva.display.buttonbar.ButtonBarButton"), gr::vop::AbstractClassError);
}

TEST_F(ButtonBarTest, ConfiguredBarIsAButtonBarOfTheRegistry) {
  makeBar();
  auto& space = *platform::ClassSpace::application();
  EXPECT_TRUE(space.isA(*bar, "gr.vop.zerva.display.buttonbar.ButtonBar"));
  EXPECT_TRUE(space.isA(*bar, "gr.vop.zerva.interfaces.IButtonBar"));
  EXPECT_TRUE(space.isA(*bar, "gr.vop.zerva.interfaces.ILibraryComponent"));
  EXPECT_TRUE(space.isA(button(0), "gr.vop.zerva.interfaces.IButtonBarButton"));
}

// --- Construction --------------------------------------------------------------------------------

TEST_F(ButtonBarTest, CreatedBarRestsAtItsYWithNineNumberedButtonsAtScaleZero) {
  makeBar();
  EXPECT_EQ(bar->y(), 645);
  EXPECT_EQ(bar->getButtonsOrder(), ORDER);
  ASSERT_EQ(bar->getButtons().size(), 9u);
  for (int p = 0; p < NUMBERED; ++p) {
    EXPECT_EQ(button(p).scaleX(), 0) << "position " << p;
    EXPECT_EQ(button(p).scaleY(), 0) << "position " << p;
  }
  ASSERT_TRUE(bar->getAudioPlayer());
  EXPECT_FALSE(bar->getAudioPlayer()->visible());
  // The manager already shares the bar's player, although the player is not yet a child of the
  // bar.
  EXPECT_EQ(gr::vop::zerva::AudioManager::audioPlayer(), bar->getAudioPlayer());
  EXPECT_NE(bar->getAudioPlayer()->parent(), bar.get());
}

TEST_F(ButtonBarTest, SubMenuButtonAndLinksAreNeverNumbered) {
  makeBar();
  ASSERT_TRUE(bar->getSubMenuButton());
  EXPECT_EQ(bar->getNaviButtons().size(), 2u);
  for (const auto& numbered : bar->getButtons()) {
    // The two lists hold different types, so the cast brings both to display objects and compares
    // the objects themselves.
    EXPECT_NE(dynamic_cast<platform::DisplayObject*>(numbered.get()), bar->getSubMenuButton().get());
  }
}

TEST_F(ButtonBarTest, BarButtonsShareOneShadow) {
  makeBar();
  const auto& shadow = tavrin::DruvelaButtonBarButton::shadow();
  const auto& s = shadow->settings();
  EXPECT_EQ(s.distance, 1);
  EXPECT_EQ(s.angle, 1);
  EXPECT_EQ(s.blurX, 12);
  EXPECT_EQ(s.blurY, 12);
  EXPECT_DOUBLE_EQ(s.strength, 0.2);
  EXPECT_FALSE(s.inner);
  EXPECT_FALSE(s.hideObject);
  for (int p = 0; p < NUMBERED; ++p) {
    ASSERT_EQ(button(p).filters().size(), 1u);
    // Compares the filter with the shared shadow itself, so a button with its own equal copy would
    // fail.
    EXPECT_EQ(button(p).filters()[0], shadow);
  }
}

// --- Set-up for a module -------------------------------------------------------------------------

struct SetupCase {
  const char* name;
  ModuleFacts module;
  bool touch;
  // Ids, not positions, in the order of the bar.
  std::vector<int> expected;
};

class ButtonBarSetupTest : public ButtonBarTest, public ::testing::WithParamInterface<SetupCase> {};

TEST_P(ButtonBarSetupTest, AllowsWhatTheModuleAllowsInOrder) {
  // Set before the bar is made, because the bar has already decided about the keyboard by the time
  // makeBar() returns.
  props->values["hasTouchscreen"] = GetParam().touch;
  makeBar();
  EXPECT_EQ(setUpWith(GetParam().module), GetParam().expected);
  EXPECT_EQ(bar->getActiveButtons(), GetParam().expected);
  // Well past the 0.4 s tween, so each scale is at its resting value.
  advance(1000);
  for (int p = 0; p < NUMBERED; ++p) {
    // Turns the expected ids into a scale per position. With {0, 1, 4}, position 4 must rest at
    // 1.05 and position 5 at 0.
    const double rest = contains(GetParam().expected, ORDER[p]) ? DRAWN_SCALE : 0;
    EXPECT_NEAR(button(p).scaleX(), rest, 1e-9) << "id " << ORDER[p];
    EXPECT_NEAR(button(p).scaleY(), rest, 1e-9) << "id " << ORDER[p];
  }
}

// Against the {0, 1, 4} of a plain module, neighbours on both sides together with three pages add
// ids 2, 3, 5 and 6.
ModuleFacts withNeighboursAndPages(int pages) {
  ModuleFacts facts;
  facts.previous = "externalSWF/{Unit 1}/Activity 1/root.svg";
  facts.next = "externalSWF/{Unit 1}/Activity 3/root.svg";
  facts.pages = pages;
  return facts;
}

ModuleFacts keyboardModule() {
  ModuleFacts facts;
  facts.props = {{"keyboardEnabled", true}};
  return facts;
}

ModuleFacts flagsAsText() {
  ModuleFacts facts;
  // Text has to be read as a flag: "true" removes id 0, while "false" leaves id 1 in place.
  // Treating any text that is not empty as set would lose id 1 as well.
  facts.props = {{"homeDisabled", "true"}, {"backDisabled", "false"}};
  return facts;
}

// Id 9 needs both the module's keyboard flag and a touch screen, and the three cases around it
// show that either one alone is not enough.
INSTANTIATE_TEST_SUITE_P(
    Modules, ButtonBarSetupTest,
    ::testing::Values(SetupCase{"EveryFlagOff", homeModule(), false, {}},
                      SetupCase{"NeighboursAndThreePages", withNeighboursAndPages(3), false, {0, 1, 2, 3, 4, 5, 6}},
                      SetupCase{"OnePageNoNeighbours", ModuleFacts{}, false, {0, 1, 4}},
                      SetupCase{"NarrationList", activityWithNarration(), false, {0, 1, 4, 8}},
                      SetupCase{"KeyboardWithoutTouchScreen", keyboardModule(), false, {0, 1, 4}},
                      SetupCase{"KeyboardOnTouchScreen", keyboardModule(), true, {0, 1, 4, 9}},
                      SetupCase{"NoKeyboardOnTouchScreen", ModuleFacts{}, true, {0, 1, 4}},
                      SetupCase{"FlagsGivenAsText", flagsAsText(), false, {1, 4}}),
    [](const ::testing::TestParamInfo<SetupCase>& info) { return std::string(info.param.name); });

TEST_F(ButtonBarTest, ShellTurningIntPrevOffAfterSetupScalesItOut) {
  makeBar();
  setUpWith(withNeighboursAndPages(3));
  advance(1000);
  // Setup had allowed both page buttons. This call switches off the one at position 5 and must
  // leave position 6 at full size.
  bar->updateInternalNaviButtons(false, true);
  advance(1000);
  EXPECT_EQ(button(5).scaleX(), 0);
  EXPECT_NEAR(button(6).scaleX(), DRAWN_SCALE, 1e-9);
}

TEST_F(ButtonBarTest, ButtonScalesInWithBackEaseOutOverFourTenths) {
  makeBar();
  bar->activateButtonWithID(ButtonBarButtons::HOME);
  // The samples fall at 200, 350 and 450 ms. The first must be past half size, the second above
  // 1.05 and the third settled on it.
  advance(200);
  const double midway = button(0).scaleX();
  EXPECT_GT(midway, 0.5 * DRAWN_SCALE);
  advance(150);
  EXPECT_GT(button(0).scaleX(), DRAWN_SCALE);  // the back ease overshoots before it settles
  advance(100);
  EXPECT_NEAR(button(0).scaleX(), DRAWN_SCALE, 1e-9);
}

TEST_F(ButtonBarTest, ReactivatingAnActiveButtonShowsNoChange) {
  makeBar();
  bar->activateButtonWithID(ButtonBarButtons::HOME);
  advance(1000);
  bar->activateButtonWithID(ButtonBarButtons::HOME);
  // Ten steps of 42 ms cover 420 ms, longer than the whole tween, so a tween started again from 0
  // would show up in one of the samples.
  for (int i = 0; i < 10; ++i) {
    advance(42);
    EXPECT_NEAR(button(0).scaleX(), DRAWN_SCALE, 1e-9);
  }
}

TEST_F(ButtonBarTest, WordlistIdIsInNoOrderAndDoesNothing) {
  makeBar();
  setUpWith(ModuleFacts{});
  advance(1000);
  // This id has no position in the bar, so neither call may throw or disturb the buttons the
  // module allowed.
  bar->activateButtonWithID(ButtonBarButtons::WORDLIST);
  bar->deactivateButtonWithID(ButtonBarButtons::WORDLIST);
  advance(1000);
  for (int p = 0; p < NUMBERED; ++p) {
    const double rest = contains({0, 1, 4}, ORDER[p]) ? DRAWN_SCALE : 0;
    EXPECT_NEAR(button(p).scaleX(), rest, 1e-9) << "id " << ORDER[p];
  }
}

// --- Reports -------------------------------------------------------------------------------------

class ButtonBarReportTest : public ButtonBarTest, public ::testing::WithParamInterface<int> {};

TEST_P(ButtonBarReportTest, PressReportsTheIdOfItsPositionNotDown) {
  props->values["hasTouchscreen"] = true;
  makeBar();
  const int position = GetParam();
  // Activation takes the id while the tap below takes the position. For position 7 the report must
  // therefore carry 8.
  bar->activateButtonWithID(ORDER[position]);
  advance(1000);
  tapButton(position);
  EXPECT_EQ(interactions, (std::vector<Interaction>{{ORDER[position], false}}));
}

INSTANTIATE_TEST_SUITE_P(Positions, ButtonBarReportTest, ::testing::Range(0, NUMBERED));

TEST_F(ButtonBarTest, ReleaseOutsideStillReports) {
  makeBar();
  bar->activateButtonWithID(ButtonBarButtons::REFRESH);
  advance(1000);
  runtime.pointerDown(buttonX(4), BUTTON_Y);
  // The pointer leaves the button and goes up far above the bar, which rests at y 645. The press
  // still counts as one report with the down flag false.
  runtime.pointerMove(500, 200);
  runtime.pointerUp(500, 200);
  EXPECT_EQ(interactions, (std::vector<Interaction>{{ButtonBarButtons::REFRESH, false}}));
}

TEST_F(ButtonBarTest, DeactivatedButtonNoLongerReports) {
  makeBar();
  bar->activateButtonWithID(ButtonBarButtons::HOME);
  advance(1000);
  bar->deactivateButtonWithID(ButtonBarButtons::HOME);
  tapButton(0);  // still near its full size: the tween out has only started
  EXPECT_TRUE(interactions.empty());
  bar->activateButtonWithID(ButtonBarButtons::HOME);
  advance(1000);
  tapButton(0);
  // A count of 1 shows that the button listens again and that the earlier tap was not kept for
  // later.
  EXPECT_EQ(interactions.size(), 1u);
}

TEST_F(ButtonBarTest, DeactivateAllButtonsSilencesAndScalesOutEveryButton) {
  makeBar();
  setUpWith(withNeighboursAndPages(3));
  advance(1000);
  bar->deactivateAllButtons();
  advance(1000);
  for (int p = 0; p < NUMBERED; ++p) {
    EXPECT_EQ(button(p).scaleX(), 0);
  }
  // Brought back to full size by hand, they are still not listened to.
  for (int p = 0; p < NUMBERED; ++p) {
    button(p).setScaleX(1);
    button(p).setScaleY(1);
  }
  for (int p = 0; p < NUMBERED; ++p) tapButton(p);
  EXPECT_TRUE(interactions.empty());
}

// --- Narration player ----------------------------------------------------------------------------

TEST_F(ButtonBarTest, AudioListPutsThePlayerOnTopStillHiddenAndLaterModuleTakesItOut) {
  makeBar();
  setUpWith(activityWithNarration());
  auto player = bar->getAudioPlayer();
  ASSERT_EQ(player->parent(), bar.get());
  // The last child is drawn on top, so the player will cover the buttons once it is shown.
  EXPECT_EQ(bar->getChildIndex(player.get()), bar->numChildren() - 1);
  EXPECT_FALSE(player->visible());
  EXPECT_FALSE(player->isActivated());

  setUpWith(activityWithNarration());  // again: still the top child, once
  EXPECT_EQ(bar->getChildIndex(player.get()), bar->numChildren() - 1);

  setUpWith(activityWithoutNarration());
  // A module without an audio list removes the player from the bar but does not destroy it, as the
  // bar may need it again.
  EXPECT_EQ(player->parent(), nullptr);
  EXPECT_FALSE(player->isActivated());
}

TEST_F(ButtonBarTest, PressingAudioPlayerTwiceShowsThenHidesThePlayerAndReportsBoth) {
  makeBar();
  setUpWith(activityWithNarration());
  advance(1000);
  auto player = bar->getAudioPlayer();
  // Position 7 is the button with id 8. Its press toggles the player and is also reported, so two
  // presses give two equal reports.
  tapButton(7);
  advance(1000);
  EXPECT_TRUE(player->isActivated());
  EXPECT_TRUE(player->visible());
  EXPECT_TRUE(player->playButton());  // made with its drawing, controls and all
  EXPECT_EQ(player->x(), tavrin::DruvelaButtonBarWithKeyboard::PLAYER_X);
  EXPECT_EQ(player->y(), tavrin::DruvelaButtonBarWithKeyboard::PLAYER_Y);
  tapButton(7);
  advance(1000);
  EXPECT_FALSE(player->isActivated());
  EXPECT_FALSE(player->visible());
  EXPECT_EQ(interactions, (std::vector<Interaction>{{8, false}, {8, false}}));
}

TEST_F(ButtonBarTest, ShownPlayerSurvivesDeactivateAllButtonsAndANextModuleWithNarration) {
  makeBar();
  setUpWith(activityWithNarration());
  advance(1000);
  tapButton(7);
  advance(1000);
  auto player = bar->getAudioPlayer();
  // This concerns the buttons only, so an open player stays open. The next module decides: with an
  // audio list the player remains, without one it closes.
  bar->deactivateAllButtons();
  advance(1000);
  EXPECT_TRUE(player->isActivated());
  EXPECT_TRUE(player->visible());
  setUpWith(activityWithNarration());
  advance(1000);
  EXPECT_TRUE(player->isActivated());
  EXPECT_TRUE(player->visible());
  setUpWith(activityWithoutNarration());
  advance(1000);
  EXPECT_FALSE(player->isActivated());
  EXPECT_FALSE(player->visible());
}

// --- On-screen keyboard --------------------------------------------------------------------------

TEST_F(ButtonBarTest, WithoutTouchScreenNoKeyboardIsStarted) {
  makeBar();
  EXPECT_FALSE(gr::vop::KeyboardManager::keyboard());
  // The module asks for a keyboard, but without a touch screen the button at position 8 must stay
  // at scale 0.
  setUpWith(keyboardModule());
  advance(1000);
  EXPECT_EQ(button(8).scaleX(), 0);
}

TEST_F(ButtonBarTest, OnTouchScreenKeyboardWaitsBelowAndKeyboardButtonShowsIt) {
  props->values["hasTouchscreen"] = true;
  makeBar();
  auto keyboard = gr::vop::KeyboardManager::keyboard();
  ASSERT_TRUE(keyboard);
  // Equal to the HEIGHT property set by the fixture, so the keyboard starts just below the visible
  // area. Its parent is the stage and not the bar.
  EXPECT_EQ(keyboard->y(), 768);
  EXPECT_EQ(keyboard->parent(), runtime.stage().get());
  setUpWith(keyboardModule());
  advance(1000);
  tapButton(8);
  advance(1000);
  EXPECT_LT(keyboard->y(), 768);
  EXPECT_EQ(interactions, (std::vector<Interaction>{{9, false}}));

  setUpWith(ModuleFacts{});  // no "keyboardEnabled": the button goes and the keyboard hides
  advance(1000);
  EXPECT_EQ(keyboard->y(), 768);
  EXPECT_EQ(button(8).scaleX(), 0);
}

/** A keyboard target that keeps what it is given. */
class TypedText : public gr::vop::ITFManager {
 public:
  // The state is only stored and returned, and erasing does nothing.
  int state() const override { return _state; }
  void setState(int value) override { _state = value; }
  void updateWithChar(const std::string& c) override { text += c; }
  void eraseChar() override {}
  std::string text;

 private:
  int _state = 0;
};

TEST_F(ButtonBarTest, KeyboardButtonShowsTheKeyboardWhileATargetIsRegistered) {
  props->values["hasTouchscreen"] = true;
  makeBar();
  TypedText target;
  gr::vop::KeyboardManager::registerTarget(target);  // the stage now hides the keyboard on taps above it
  setUpWith(keyboardModule());
  advance(1000);
  // With a target registered, the tap that shows the keyboard must not also count as one that
  // hides it.
  tapButton(8);
  advance(1000);
  EXPECT_TRUE(gr::vop::KeyboardManager::keyboard()->isShown());
  EXPECT_LT(gr::vop::KeyboardManager::keyboard()->y(), 768);
  // The target is a local variable, so it has to be unregistered before the test returns.
  gr::vop::KeyboardManager::unregister(target);
}

TEST_F(ButtonBarTest, HidingTheKeyboardBeforeTheBarReachesTheStageDoesNothing) {
  props->values["hasTouchscreen"] = true;
  // Built without makeBar(), which would put the bar on the stage. It is still stored in the
  // fixture, so TearDown destroys it.
  bar = std::dynamic_pointer_cast<tavrin::DruvelaButtonBarWithKeyboard>(platform::loader::createDisplayObject(
      *platform::ClassSpace::application(), "tavrin.display.buttonbar.DruvelaButtonBarWithKeyboard"));
  ASSERT_TRUE(bar);
  EXPECT_EQ(setUpWith(ModuleFacts{}), (std::vector<int>{0, 1, 4}));
  // Still empty although a touch screen is set: setup alone returns the allowed ids but starts no
  // keyboard.
  EXPECT_FALSE(gr::vop::KeyboardManager::keyboard());
}

}  // namespace
}  // namespace buttonbar_test

namespace buttonbar_test {
namespace {

TEST_F(ButtonBarTest, LibraryArtworkBuildsTheBarWithoutComplaint) {
  // Checked separately, because the fixture loads the artwork before it installs its reporter.
  EXPECT_TRUE(artwork->document().diagnostics.empty());
  makeBar();
  setUpWith(activityWithNarration());
  advance(1000);
  // Joins the reported lines so that a failure shows their text and not just that there were some.
  std::string joined;
  for (const auto& line : reports) joined += line + "\n";
  EXPECT_TRUE(reports.empty()) << joined;
}

}  // namespace
}  // namespace buttonbar_test
