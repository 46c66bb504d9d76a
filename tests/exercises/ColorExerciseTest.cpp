// The colouring exercises on pages of tests/exercises/data/colouring.svg as the content places
// them: the palette and its glow, regions that take only their target, the sounds, completion,
// the solution toggle, refresh, and what short lists and unknown colours do.
#include <gtest/gtest.h>

#include "ExerciseTestSupport.h"
#include "app/consts/Colors.h"
#include "app/containers/exercises/color/ColorButton.h"
#include "app/containers/exercises/color/ColorButtonWithContent.h"
#include "app/containers/exercises/color/ColorExercise.h"
#include "app/containers/exercises/color/ColorExerciseWithID.h"
#include "app/containers/exercises/color/ColorExerciseWithSolution.h"
#include "app/containers/exercises/color/ColorPalette.h"
#include "app/containers/exercises/color/ColorableObjectWithID.h"
#include "app/display/components/buttons/SolutionButton.h"
#include "app/library/Library.h"
#include "core/enum/ButtonState.h"
#include "core/utils/VisualUtil.h"
#include "platform/loader/ModuleDocument.h"

namespace tavrin::testing {
namespace {

using gr::vop::ButtonState;
using gr::vop::VisualUtil;
using platform::Value;

constexpr std::uint32_t GREEN = Colors::GREEN, YELLOW = Colors::YELLOW, RED = Colors::RED, BLUE = Colors::BLUE,
                        ORANGE = Colors::ORANGE;

// The palette hands its buttons out as IColorButton, while tapping and reading filters need a
// display object. The cast is to a reference, so a button of some other kind throws std::bad_cast
// here instead of giving a null pointer to a later line.
const platform::DisplayObject& shown(const std::shared_ptr<IColorButton>& button) {
  return dynamic_cast<const platform::DisplayObject&>(*button);
}

// True for exactly one filter that equals GF. A region with the red glow, or an object with GF and
// a second filter, gives false, so a false result does not prove that the filter list is empty;
// tests that need that check filters() themselves.
bool glows(const platform::DisplayObject& object) {
  return object.filters().size() == 1 && object.filters()[0] == VisualUtil::GF;
}

bool reacts(const std::shared_ptr<IColorButton>& button) {
  return dynamic_cast<const gr::vop::CoreMC&>(*button).isActivated();
}

// Fixture for all the colouring tests. The helpers work on the colour-by-target exercise that
// showColourPage stores in the members; tests of the other exercise classes show their own page
// and keep a local pointer, and from here they use only what does not touch those members.
class ColorExerciseTest : public ExerciseTest {
 protected:
  void SetUp() override {
    ExerciseTest::SetUp();
    // A fatal failure inside a called function ends only that function. The macro carries it over
    // to SetUp, and GoogleTest then leaves out the test body, so no test runs without its pages.
    ASSERT_NO_FATAL_FAILURE(loadPages("colouring.svg"));
  }

  /** The colour-by-target page: targets green, yellow, red, blue, green. */
  void showColourPage(const char* page = "PageColour") {
    // Must run before pick, tapRegion, region or the parts checks, which dereference exercise and
    // palette without a test for null. Calling it again replaces all three members, which the
    // refresh test relies on when it shows a new page for each state.
    exercise = show<ColorExerciseWithID>(page);
    ASSERT_TRUE(exercise);
    palette = exercise->palette();
    ASSERT_TRUE(palette);
    button = exercise->solutionButton();
    ASSERT_TRUE(button);
  }

  void pick(std::size_t k) { tap(shown(palette->buttons()[k])); }
  void tapRegion(std::size_t k) { tap(*exercise->regions()[k]); }
  // Gives access to ID(), the target colour, which the plain regions of the list do not offer
  // here. The index is not checked, so k must be below the number of regions, 5 on the colour
  // page.
  ColorableObjectWithID& region(std::size_t k) {
    return dynamic_cast<ColorableObjectWithID&>(*exercise->regions()[k]);
  }
  std::vector<std::uint32_t> regionColours() const {
    std::vector<std::uint32_t> colours;
    for (const auto& r : exercise->regions()) colours.push_back(r->color());
    return colours;
  }
  // True as soon as one button or one region is active, so expecting false proves that every one
  // of them is locked. Expecting false from partsAllReact would prove less: a single locked part
  // is enough for that. The solution button is not counted in either.
  bool partsReact() const {
    bool any = false;
    for (const auto& b : palette->buttons()) any = any || reacts(b);
    for (const auto& r : exercise->regions()) any = any || r->isActivated();
    return any;
  }
  // The counterpart for the unlocked state: one inactive button or region makes it false. With
  // both lists empty it would be true, so it says something only on a page that has parts.
  bool partsAllReact() const {
    bool all = true;
    for (const auto& b : palette->buttons()) all = all && reacts(b);
    for (const auto& r : exercise->regions()) all = all && r->isActivated();
    return all;
  }
  /** Colours every region of the colour page right, the last one last. */
  void colourAllButTheLast() {
    // Button k and region k can share an index because the palette offers green, yellow, red, blue
    // in the same order as the first four targets. Region 4 wants green again, so a caller that
    // finishes the picture picks button 0, not button 4, which is orange.
    pick(0);
    tapRegion(0);
    pick(1);
    tapRegion(1);
    pick(2);
    tapRegion(2);
    pick(3);
    tapRegion(3);
    // Lets the sounds of the four taps end, then empties the journal, so that the caller's next
    // take() holds only what its own taps caused.
    wait(1500);
    sounds.take();
  }

  // Filled by showColourPage and null until then; tests that show another exercise class leave
  // them so.
  std::shared_ptr<ColorExerciseWithID> exercise;
  std::shared_ptr<ColorPalette> palette;
  std::shared_ptr<SolutionButton> button;
};

TEST_F(ColorExerciseTest, SetUpGivesButtonsAndRegionsTheirListsAndActivatesThemWithNothingSelected) {
  showColourPage();
  ASSERT_EQ(palette->buttons().size(), 5u);
  std::vector<std::uint32_t> colours;
  for (const auto& b : palette->buttons()) {
    colours.push_back(b->color());
    EXPECT_TRUE(reacts(b));
    // Stricter than asking glows() for false: no filter of any kind may be set at the start.
    EXPECT_TRUE(shown(b).filters().empty());
  }
  EXPECT_EQ(colours, (std::vector<std::uint32_t>{GREEN, YELLOW, RED, BLUE, ORANGE}));
  ASSERT_EQ(exercise->regions().size(), 5u);
  std::vector<std::uint32_t> targets;
  for (std::size_t k = 0; k < 5; ++k) {
    targets.push_back(region(k).ID());
    EXPECT_TRUE(region(k).isActivated());
    // An uncoloured region is fully transparent and has colour 0. Both values return after a clear
    // or a refresh, and later tests compare against them.
    EXPECT_EQ(region(k).alpha(), 0);
    EXPECT_EQ(region(k).color(), 0u);
  }
  EXPECT_EQ(targets, (std::vector<std::uint32_t>{GREEN, YELLOW, RED, BLUE, GREEN}));
  // Nothing selected is colour 0 together with index -1. The two are separate: after a
  // reactivation the index is -1 while the colour is kept.
  EXPECT_EQ(palette->selectedColor(), 0u);
  EXPECT_EQ(palette->selectedIndex(), -1);
  EXPECT_EQ(button->state(), ButtonState::UP);
  EXPECT_TRUE(exercise->isActivated());
  // Both lists of the page have as many entries as there are buttons and regions, so nothing is
  // logged. The short-lists page shows the opposite case.
  EXPECT_EQ(reports, Names{});
  EXPECT_EQ(errors, Names{});
}

TEST_F(ColorExerciseTest, PaletteActivatedBeforeItHasFoundItsButtonsAppliesItOnceItHas) {
  auto& space = *platform::ClassSpace::application();
  // Both orders run through the same steps, so the only difference is whether activate() came
  // before the children. The run without it shows that finding the buttons does not by itself give
  // them colours or make them react.
  for (bool activateFirst : {true, false}) {
    SCOPED_TRACE(activateFirst);
    auto early = std::dynamic_pointer_cast<ColorPalette>(platform::loader::createDisplayObject(space, Library::COLOR_PALETTE));
    early->setColorsOrder({Value(RED), Value(BLUE)});
    if (activateFirst) early->activate();
    std::vector<platform::DisplayObjectPtr> children;
    for (int k = 0; k < 2; ++k) {
      children.push_back(platform::loader::createDisplayObject(space, Library::COLOR_BUTTON_WITH_CONTENT));
    }
    // The buttons must start inactive; otherwise the check below could not tell that it was the
    // palette that activated them.
    for (const auto& child : children) EXPECT_FALSE(std::dynamic_pointer_cast<gr::vop::CoreMC>(child)->isActivated());
    early->addChildren(children);
    ASSERT_EQ(early->buttons().size(), 2u);
    // With activate() first, the waiting activation is carried out when addChildren brings the
    // buttons, and they get red and blue. Without it they stay at 0 although setColorsOrder was
    // called, so the list reaches the buttons through activation.
    EXPECT_EQ(early->buttons()[0]->color(), activateFirst ? RED : 0u);
    EXPECT_EQ(early->buttons()[1]->color(), activateFirst ? BLUE : 0u);
    EXPECT_EQ(reacts(early->buttons()[0]), activateFirst);
    EXPECT_EQ(reacts(early->buttons()[1]), activateFirst);
  }
}

TEST_F(ColorExerciseTest, SelectedButtonGlowsUntilAnotherIsPickedAndReactivationForgetsTheGlowNotTheColour) {
  showColourPage();
  const auto& buttons = palette->buttons();
  pick(1);
  EXPECT_TRUE(glows(shown(buttons[1])));
  EXPECT_EQ(palette->selectedColor(), YELLOW);
  EXPECT_EQ(palette->selectedIndex(), 1);
  pick(2);
  EXPECT_FALSE(glows(shown(buttons[1])));
  EXPECT_TRUE(glows(shown(buttons[2])));
  EXPECT_EQ(palette->selectedColor(), RED);
  pick(2);
  EXPECT_TRUE(glows(shown(buttons[2]))) << "the selected button tapped again stays selected";
  EXPECT_EQ(palette->selectedIndex(), 2);
  // Activating an active palette clears the glow and the index but not the colour. The state left
  // behind, index -1 with colour RED, is therefore valid, and the tap on region 2 below paints
  // without a new pick.
  palette->activate();
  for (const auto& b : buttons) EXPECT_FALSE(glows(shown(b)));
  EXPECT_EQ(palette->selectedIndex(), -1);
  EXPECT_EQ(palette->selectedColor(), RED);
  tapRegion(2);
  wait(500);
  EXPECT_EQ(region(2).color(), RED) << "the colour chosen last still paints";
  EXPECT_EQ(sounds.take(), Names{"correct.mp3"});
}

TEST_F(ColorExerciseTest, RegionTapWithoutAColourOrWithItsOwnColourDoesNothing) {
  showColourPage();
  // Nothing has been picked, so the selected colour is 0. The tap must count neither as right nor
  // as wrong, hence no sound at all.
  tapRegion(0);
  wait(500);
  EXPECT_EQ(region(0).color(), 0u);
  EXPECT_EQ(region(0).alpha(), 0);
  EXPECT_EQ(sounds.take(), Names{});
  pick(0);
  tapRegion(0);
  wait(1000);
  EXPECT_EQ(sounds.take(), Names{"correct.mp3"}) << "hit at alpha 0";
  // Green is still selected and the region is already green. The tap changes nothing and must not
  // sound correct.mp3 a second time.
  tapRegion(0);
  wait(1000);
  EXPECT_EQ(sounds.take(), Names{});
  EXPECT_EQ(region(0).color(), GREEN);
}

TEST_F(ColorExerciseTest, WrongColourPlaysWrongAndLeavesTheRegionAsItWas) {
  showColourPage();
  // Button 4 is orange, which is the target of no region on this page, so it is wrong wherever it
  // is used.
  pick(4);
  tapRegion(0);
  wait(1000);
  EXPECT_EQ(sounds.take(), Names{"wrong.mp3"});
  EXPECT_EQ(region(0).color(), 0u);
  EXPECT_EQ(region(0).alpha(), 0);
  pick(0);
  tapRegion(0);
  wait(1000);
  // Yellow on a region already coloured green. A coloured region still judges taps: it sounds
  // wrong.mp3, but the right colour it has is not replaced.
  pick(1);
  tapRegion(0);
  wait(1000);
  EXPECT_EQ(sounds.take(), (Names{"correct.mp3", "wrong.mp3"}));
  EXPECT_EQ(region(0).color(), GREEN) << "a coloured region keeps its colour";
  EXPECT_EQ(button->state(), ButtonState::UP);
}

TEST_F(ColorExerciseTest, RightColourTintsTheFirstShapeKeepingItsAlphaAndMultipliesUnlessSolid) {
  showColourPage();
  // Pairs a region with the button of its target colour and the blend mode expected afterwards.
  // Regions 0 and 2 are to end up Normal, 1 and 3 Multiply, so both kinds are covered by two
  // colours each.
  struct Case {
    std::size_t region, button;
    platform::BlendMode blend;
  };
  for (const Case& c : {Case{0, 0, platform::BlendMode::Normal}, Case{1, 1, platform::BlendMode::Multiply},
                        Case{2, 2, platform::BlendMode::Normal}, Case{3, 3, platform::BlendMode::Multiply}}) {
    SCOPED_TRACE(c.region);
    pick(c.button);
    tapRegion(c.region);
    ColorableObjectWithID& r = region(c.region);
    ASSERT_TRUE(r.surface());
    EXPECT_EQ(r.surface(), r.children().front()) << "the first shape takes the colour";
    // Compares the whole transform, so a leftover multiplier or offset would fail too. The tint
    // sits on the surface, the first child, while blend mode and visibility belong to the region
    // around it.
    EXPECT_EQ(r.surface()->colorTransform(), platform::ColorTransform::solid(r.ID()));
    EXPECT_EQ(r.surface()->colorTransform().alphaMultiplier, 1);
    EXPECT_EQ(r.surface()->alpha(), 1);
    EXPECT_EQ(r.alpha(), 1);
    EXPECT_EQ(r.blendMode(), c.blend);
    EXPECT_EQ(r.color(), r.ID());
  }
  EXPECT_TRUE(region(1).children()[1]->colorTransform().isIdentity()) << "only the first shape is tinted";
}

TEST_F(ColorExerciseTest, RegionSoundComesBeforeCorrectAndTheCompletingTapPlaysTheCompletionSoundAlone) {
  showColourPage();
  pick(0);
  // Region 4 has a sound of its own, two.mp3. Coloured first, it does not complete the picture, so
  // its sound and then correct.mp3 are heard.
  tapRegion(4);
  wait(2000);
  EXPECT_EQ(sounds.take(), (Names{"two.mp3", "correct.mp3"}));
  // Green is still selected and is the target of region 0 as well, so one pick serves two regions.
  tapRegion(0);
  wait(1000);
  sounds.take();
  // Again from the start, the region with a sound last.
  gr::vop::zerva::RefreshManager::refreshRequest();
  colourAllButTheLast();
  pick(0);
  tapRegion(4);
  wait(2000);
  // The same tap on region 4 that gave two sounds above gives one now: on completion neither
  // two.mp3 nor correct.mp3 is played.
  EXPECT_EQ(sounds.take(), Names{"complete.mp3"});
  EXPECT_EQ(button->state(), ButtonState::DOWN);
  EXPECT_FALSE(partsReact()) << "palette and regions are locked";
  EXPECT_TRUE(exercise->isActivated());
  for (const auto& b : palette->buttons()) EXPECT_FALSE(glows(shown(b)));
  // The palette is locked, so this pick is ignored and the colour stays GREEN from the last pick
  // before completion. Had it got through, selectedColor would be YELLOW.
  pick(1);
  tapRegion(0);
  wait(1000);
  EXPECT_EQ(sounds.take(), Names{});
  EXPECT_EQ(palette->selectedColor(), GREEN);
}

TEST_F(ColorExerciseTest, SolutionShowsEveryTargetAndLocksAndPressingAgainClearsAndReactivates) {
  showColourPage();
  pick(2);
  tapRegion(2);
  // Kept short so that the feedback sound of the tap is still playing when the solution button is
  // pressed; after a longer wait the check for silence below would show nothing.
  wait(100);
  tap(*button);
  EXPECT_EQ(regionColours(), (std::vector<std::uint32_t>{GREEN, YELLOW, RED, BLUE, GREEN}));
  EXPECT_EQ(button->state(), ButtonState::DOWN);
  EXPECT_FALSE(partsReact());
  EXPECT_EQ(SoundJournal::playing(), Names{}) << "the feedback sound stopped";
  sounds.take();
  tap(*button);
  // Five zeros: the second press clears region 2 as well, which was coloured by hand before the
  // solution was shown.
  EXPECT_EQ(regionColours(), (std::vector<std::uint32_t>(5, 0u)));
  for (const auto& r : exercise->regions()) EXPECT_EQ(r->alpha(), 0);
  EXPECT_EQ(button->state(), ButtonState::UP);
  EXPECT_TRUE(partsAllReact());
  for (const auto& b : palette->buttons()) EXPECT_FALSE(glows(shown(b)));
  EXPECT_EQ(palette->selectedColor(), RED) << "the colour chosen last is still selected";
  // Tapped without a new pick. It paints because the solution button, unlike a refresh, leaves the
  // selected colour in place.
  tapRegion(2);
  wait(1000);
  EXPECT_EQ(sounds.take(), Names{"correct.mp3"});
}

TEST_F(ColorExerciseTest, AfterCompletionOnePressClearsThePictureForAnotherTry) {
  showColourPage();
  colourAllButTheLast();
  pick(0);
  tapRegion(4);
  wait(1500);
  // Completion has already put the button DOWN, so this first press clears the picture. It does
  // not show the solution first.
  tap(*button);
  EXPECT_EQ(regionColours(), (std::vector<std::uint32_t>(5, 0u)));
  EXPECT_EQ(button->state(), ButtonState::UP);
  EXPECT_TRUE(partsAllReact());
}

TEST_F(ColorExerciseTest, RefreshClearsRegionsAndPaletteFromEveryState) {
  for (const char* state : {"playing", "complete", "solution"}) {
    SCOPED_TRACE(state);
    showColourPage();
    if (std::string(state) == "playing") {
      pick(1);
      tapRegion(1);
    } else {
      // Used by both remaining states. For the solution, region 4 is still uncoloured when the
      // button is pressed, so the refresh has to clear regions painted by taps and by the solution
      // alike.
      colourAllButTheLast();
      if (std::string(state) == "complete") {
        pick(0);
        tapRegion(4);
      } else {
        tap(*button);
      }
    }
    wait(100);
    gr::vop::zerva::RefreshManager::refreshRequest();
    EXPECT_EQ(regionColours(), (std::vector<std::uint32_t>(5, 0u)));
    for (const auto& r : exercise->regions()) EXPECT_EQ(r->alpha(), 0);
    // A refresh goes further than activate() or the solution button: it forgets the selected
    // colour too.
    EXPECT_EQ(palette->selectedColor(), 0u);
    EXPECT_EQ(palette->selectedIndex(), -1);
    for (const auto& b : palette->buttons()) EXPECT_FALSE(glows(shown(b)));
    EXPECT_TRUE(partsAllReact());
    EXPECT_EQ(button->state(), ButtonState::UP);
    EXPECT_EQ(SoundJournal::playing(), Names{});
    // Shows that the parts work again after the refresh, beyond merely reporting that they are
    // active.
    pick(3);
    tapRegion(3);
    EXPECT_EQ(region(3).color(), BLUE);
    // Takes this page away and empties the RefreshManager before the next state shows its own
    // page, so that the next refresh request concerns the new exercise alone.
    page->parent()->removeChild(page.get());
    gr::vop::zerva::RefreshManager::clear();
  }
}

TEST_F(ColorExerciseTest, ShortListsConfigureNoButtonOrRegionPastTheirEndAndAreLogged) {
  showColourPage("PageColourShortLists");
  ASSERT_EQ(palette->buttons().size(), 5u);
  std::vector<std::uint32_t> colours, targets;
  for (const auto& b : palette->buttons()) colours.push_back(b->color());
  for (std::size_t k = 0; k < 5; ++k) targets.push_back(region(k).ID());
  // Three entries for five buttons: positions 0 to 2 get their colours, 3 and 4 stay at 0. The
  // regions and their targets follow the same pattern.
  EXPECT_EQ(colours, (std::vector<std::uint32_t>{GREEN, YELLOW, RED, 0, 0}));
  EXPECT_EQ(targets, (std::vector<std::uint32_t>{GREEN, YELLOW, RED, 0, 0}));
  // The number in each message is the zero-based position that found no entry, here 3 and 4 for
  // both lists. They are reports about the content, so errors stays empty.
  EXPECT_TRUE(reported("content error: no entry,3,in colorsOrder"));
  EXPECT_TRUE(reported("content error: no entry,4,in colorsOrder"));
  EXPECT_TRUE(reported("content error: no entry,3,in,colorIDs"));
  EXPECT_TRUE(reported("content error: no entry,4,in,colorIDs"));
  EXPECT_EQ(errors, Names{});
  const std::size_t logged = reports.size();
  palette->activate();
  EXPECT_EQ(reports.size(), logged) << "logged once, not at every activation";
  // Button 3 has colour 0 and region 3 has target 0. The two are equal, yet this must not count as
  // a right colouring, because 0 means no colour on both sides.
  pick(3);
  tapRegion(3);
  wait(1000);
  EXPECT_EQ(region(3).color(), 0u) << "a button without a colour picks nothing";
  EXPECT_EQ(sounds.take(), Names{});
  tap(*button);
  // Regions without a target stay uncoloured in the solution, and showing it raises no error.
  EXPECT_EQ(regionColours(), (std::vector<std::uint32_t>{GREEN, YELLOW, RED, 0, 0}));
  EXPECT_EQ(errors, Names{});
}

TEST_F(ColorExerciseTest, TargetsGivenAfterSetUpApplyAtOnce) {
  showColourPage();
  exercise->setColorIDs({Value(BLUE), Value(BLUE), Value(BLUE), Value(BLUE), Value(BLUE)});
  for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(region(k).ID(), BLUE);
  // Button 3 is blue. Region 0 had green as its target until the new list came, so its taking blue
  // shows that the tap is judged by the new target, without another activation.
  pick(3);
  tapRegion(0);
  EXPECT_EQ(region(0).color(), BLUE);
}

TEST_F(ColorExerciseTest, PlainColorButtonShowsItsColoursFrameAndNeverFrameZeroForAnotherColour) {
  auto& space = *platform::ClassSpace::application();
  auto make = [&space] {
    auto made = std::dynamic_pointer_cast<ColorButton>(platform::loader::createDisplayObject(space, Library::COLOR_BUTTON));
    return made;
  };
  // Frames count from 1, so the colour at index k of Colors::ALL belongs to frame k + 1. Changing
  // the order of that list would change which picture a colour shows.
  for (std::size_t k = 0; k < Colors::ALL.size(); ++k) {
    auto plain = make();
    ASSERT_EQ(plain->totalFrames(), 9);
    plain->setColor(Colors::ALL[k]);
    EXPECT_EQ(plain->currentFrame(), static_cast<int>(k) + 1);
  }
  // The colours are given to one button in turn, and the last of them is not in Colors::ALL. The
  // button then keeps the frame it had: 3 after red, 4 after blue, and 1 when it never had a known
  // colour.
  struct Case {
    const char* name;
    std::vector<std::uint32_t> colours;
    int frame;
  };
  for (const Case& c : {Case{"fresh", {0x123456}, 1}, Case{"after red", {RED, 0x123456}, 3},
                        Case{"zero after blue", {BLUE, 0}, 4}, Case{"pure black", {0x000000}, 1}}) {
    SCOPED_TRACE(c.name);
    // Without this, a message left by the case before would satisfy the check at the end of this
    // one.
    reports.clear();
    auto plain = make();
    for (std::uint32_t colour : c.colours) plain->setColor(colour);
    EXPECT_EQ(plain->currentFrame(), c.frame);
    EXPECT_EQ(plain->color(), c.colours.back()) << "the button still stands for the colour it was given";
    EXPECT_TRUE(reported("content error: not a colour of the plain colour button"));
  }
}

TEST_F(ColorExerciseTest, PlainButtonsOnAPageKeepTheirFramesWhileTheStageRuns) {
  auto free = show<ColorExercise>("PagePlainButtons");
  ASSERT_TRUE(free);
  // Gives the stage time to advance. A button whose frames were running would have left its
  // colour's frame by then.
  wait(1000);
  std::vector<int> frames;
  for (const auto& b : free->palette()->buttons()) frames.push_back(dynamic_cast<const ColorButton&>(*b).currentFrame());
  // Frame 1 is also where a fresh button stays when its colour is unknown, so the frames alone
  // cannot show that such a colour was on the page; the report checked next does.
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 1, 3}));
  EXPECT_TRUE(reported("content error: not a colour of the plain colour button"));
  tap(shown(free->palette()->buttons()[3]));
  EXPECT_TRUE(glows(shown(free->palette()->buttons()[3])));
  EXPECT_EQ(free->palette()->selectedColor(), RED);
}

TEST_F(ColorExerciseTest, FreeColouringTakesAnyColourOnAnyRegionWithCorrectAndNeverCompletes) {
  auto free = show<ColorExercise>("PageFree");
  ASSERT_TRUE(free);
  const auto& buttons = free->palette()->buttons();
  tap(shown(buttons[3]));
  tap(*free->regions()[0]);
  wait(1000);
  tap(shown(buttons[4]));
  tap(*free->regions()[1]);
  wait(1000);
  // Region 0 already has the colour of button 3 and now gets orange from button 4. Free colouring
  // allows repainting, and the change counts as correct again.
  tap(*free->regions()[0]);
  wait(1000);
  EXPECT_EQ(sounds.take(), (Names{"correct.mp3", "correct.mp3", "correct.mp3"}));
  EXPECT_EQ(free->regions()[0]->color(), ORANGE);
  EXPECT_EQ(free->regions()[1]->color(), ORANGE);
  EXPECT_EQ(free->solutionButton()->state(), ButtonState::UP);
  EXPECT_TRUE(free->regions()[0]->isActivated());
}

TEST_F(ColorExerciseTest, RightObjectsTakeAnyColourOthersGlowRedForASecondAndTheSolutionPaintsFromThePalette) {
  auto right = show<ColorExerciseWithSolution>("PageRightObjects");
  ASSERT_TRUE(right);
  // The content lists position 9, for which there is no region. It is logged and passed over,
  // while positions 0 and 2 still become right objects.
  EXPECT_TRUE(reported("content error: no region at position,9,of correctObjects"));
  const auto& regions = right->regions();
  const auto& buttons = right->palette()->buttons();
  std::vector<bool> correct;
  for (const auto& r : regions) correct.push_back(r->isCorrect());
  EXPECT_EQ(correct, (std::vector<bool>{true, false, true}));
  tap(shown(buttons[2]));
  // The middle region is not a right object, so even a colour from the palette is wrong on it. It
  // becomes visible at alpha 1 to carry the red glow, while its colour remains 0.
  tap(*regions[1]);
  EXPECT_EQ(regions[1]->filters().size(), 1u);
  EXPECT_EQ(regions[1]->filters()[0], VisualUtil::RED_GF);
  EXPECT_EQ(regions[1]->alpha(), 1);
  EXPECT_EQ(regions[1]->color(), 0u);
  // A little over the one second the glow lasts; the region is then transparent again.
  wait(1100);
  EXPECT_TRUE(regions[1]->filters().empty());
  EXPECT_EQ(regions[1]->alpha(), 0);
  tap(*regions[0]);
  wait(1000);
  EXPECT_TRUE(glows(shown(buttons[2])) == false) << "a right colouring short of completion re-activates the palette";
  EXPECT_EQ(right->palette()->selectedColor(), RED);
  // No pick before this tap: the glow has gone, but red is still selected. Both right objects are
  // now coloured, which completes the exercise although region 1 is not.
  tap(*regions[2]);
  wait(1500);
  EXPECT_EQ(sounds.take(), (Names{"wrong.mp3", "correct.mp3", "complete.mp3"}));
  EXPECT_EQ(right->solutionButton()->state(), ButtonState::DOWN);
  EXPECT_FALSE(regions[0]->isActivated());
  // Completion left the button DOWN, so the first press clears and only the second shows the
  // solution.
  tap(*right->solutionButton());
  EXPECT_EQ(regions[0]->color(), 0u);
  tap(*right->solutionButton());
  const std::vector<std::uint32_t> offered = right->palette()->colorsOrder();
  // Which colour the solution takes is left open. The test asks only that each right object gets
  // one of the colours the palette offers.
  for (std::size_t k : {0u, 2u}) {
    EXPECT_NE(std::find(offered.begin(), offered.end(), regions[k]->color()), offered.end());
  }
  EXPECT_EQ(regions[1]->color(), 0u);
  EXPECT_EQ(errors, Names{});
}

TEST_F(ColorExerciseTest, RightObjectsSolutionWithAnEmptyPaletteListPaintsNothing) {
  auto right = show<ColorExerciseWithSolution>("PageRightObjects");
  ASSERT_TRUE(right);
  // Leaves the solution no colour to choose from. The button must still go DOWN, with every region
  // at 0 and no error.
  right->palette()->setColorsOrder({});
  tap(*right->solutionButton());
  for (const auto& r : right->regions()) EXPECT_EQ(r->color(), 0u);
  EXPECT_EQ(right->solutionButton()->state(), ButtonState::DOWN);
  EXPECT_EQ(errors, Names{});
}

TEST_F(ColorExerciseTest, WrongGlowEndsWithResetAndRefresh) {
  auto right = show<ColorExerciseWithSolution>("PageRightObjects");
  ASSERT_TRUE(right);
  auto& wrong = *right->regions()[1];
  wrong.indicateWrong();
  gr::vop::zerva::RefreshManager::refreshRequest();
  EXPECT_TRUE(wrong.filters().empty());
  EXPECT_EQ(wrong.alpha(), 0);
  wrong.indicateWrong();
  wait(500);
  wrong.indicateWrong();
  wait(700);
  // The second call comes at 500 ms, and this check at 1200 ms. Timed from the first call the glow
  // would have ended at 1000 ms; timed from the second it lasts until 1500 ms, and the check after
  // the next wait falls at 1600 ms.
  EXPECT_EQ(wrong.filters().size(), 1u) << "a second wrong tap starts the second anew";
  wait(400);
  EXPECT_TRUE(wrong.filters().empty());
}

TEST_F(ColorExerciseTest, ResetDropsTheTintSoThatAWrongTapShowsTheRegionUncoloured) {
  showColourPage();
  pick(1);
  tapRegion(1);
  region(1).reset();
  EXPECT_TRUE(region(1).surface()->colorTransform().isIdentity());
  // A wrong tap raises the region to alpha 1. If reset() had only made it transparent, the old
  // yellow would show again here.
  region(1).indicateWrong();
  EXPECT_EQ(region(1).alpha(), 1);
  EXPECT_TRUE(region(1).surface()->colorTransform().isIdentity());
  EXPECT_EQ(region(1).color(), 0u);
}

TEST_F(ColorExerciseTest, ButtonWithContentPlaysItsSoundAtEveryTapAndRefreshStopsIt) {
  showColourPage();
  auto first = std::dynamic_pointer_cast<ColorButtonWithContent>(palette->buttons()[0]);
  ASSERT_TRUE(first);
  first->setSound("one.mp3");
  pick(0);
  wait(100);
  // Button 0 is already selected, so this tap changes no selection, but the sound is played once
  // more.
  pick(0);
  wait(100);
  EXPECT_EQ(sounds.take(), (Names{"one.mp3", "one.mp3"}));
  gr::vop::zerva::RefreshManager::refreshRequest();
  EXPECT_EQ(SoundJournal::playing(), Names{});
  EXPECT_TRUE(reacts(palette->buttons()[0]));
}

}  // namespace
}  // namespace tavrin::testing
