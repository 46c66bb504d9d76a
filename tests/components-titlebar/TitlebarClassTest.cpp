/*
 * Tests the title bar as a whole: the resolver class it creates from props, the mode it applies on
 * reaching the stage, and its quit button. The resolver is made during creation, so props must be
 * set before the bar is made. The mode is resolved later, when the bar joins a module already on
 * the stage, because the path comes from that module. The mode then sets the bar's frame and text,
 * while the quit button sends its request through ScreensManager to the main application.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "TitlebarTestSupport.h"
#include "app/display/titlebar/DruvelaTitlebar.h"
#include "app/display/titlebar/modes/ModeClear.h"
#include "app/display/titlebar/modes/ModeModule.h"
#include "app/library/Library.h"
#include "app/utils/TitlebarModeResolver.h"
#include "app/utils/TitlebarModeResolverDemo.h"
#include "app/utils/TitlebarModeResolverDervik.h"
#include "app/utils/TitlebarModeResolverQuillon.h"
#include "core/display/components/buttons/ButtonEvent.h"

namespace tavrin::testing {
namespace {

using gr::vop::zerva::ScreensManager;

/** The title bar made by its registry name, given the test artwork, in a module on the stage. */
class TitlebarBarTest : public TitlebarTest {
 protected:
  // Creation by name already builds the resolver; the artwork is set afterwards, but before the
  // bar reaches the stage, so that frames, text fields and quit button exist when the mode is
  // applied.
  std::shared_ptr<DruvelaTitlebar> makeBar() {
    auto made = platform::ClassSpace::application()->create(Library::TITLEBAR);
    auto bar = std::dynamic_pointer_cast<DruvelaTitlebar>(made);
    bar->setTimeline(titlebarArtwork());
    return bar;
  }
  // The module is attached to the main application first, so adding the bar puts it on the stage
  // and triggers resolving at once. The returned bar therefore has its mode.
  std::shared_ptr<DruvelaTitlebar> placeBar(const std::string& path) {
    auto bar = makeBar();
    addModule(path)->addChild(bar);
    return bar;
  }
  // Looks at direct children only, in display order. Fields exist only on the frames that place
  // them, so frame 1 of the test artwork gives an empty list.
  static std::vector<std::string> texts(const platform::TimelineClip& bar) {
    std::vector<std::string> found;
    for (const auto& child : bar.children())
      if (auto field = std::dynamic_pointer_cast<platform::TextField>(child)) found.push_back(field->text());
    return found;
  }
  // Centre of the 100 x 50 button placed at (900, 5).
  void tapQuit() { tap(950, 30); }
};

struct ResolverTypeCase {
  const char* name;
  const char* className;
  std::type_index type;
};

class TitlebarResolverTypeTest : public TitlebarBarTest, public ::testing::WithParamInterface<ResolverTypeCase> {};

TEST_P(TitlebarResolverTypeTest, MakesTheResolverNamedByProps) {
  // Overrides the default from SetUp, and has to come before makeBar because the bar reads it
  // while it is being created.
  props->values["TITLEBAR_RESOLVER_TYPE"] = GetParam().className;
  auto bar = makeBar();
  ASSERT_NE(bar->modeResolver(), nullptr);
  EXPECT_EQ(dynamicType(*bar->modeResolver()), GetParam().type);
  EXPECT_EQ(bar->quitScreenClass(), DruvelaQuitScreen::CLASS_NAME);
}

INSTANTIATE_TEST_SUITE_P(
    Resolvers, TitlebarResolverTypeTest,
    ::testing::Values(
        ResolverTypeCase{"App", "tavrin.utils.TitlebarModeResolver", typeid(TitlebarModeResolver)},
        ResolverTypeCase{"Demo", "tavrin.utils.TitlebarModeResolverDemo", typeid(TitlebarModeResolverDemo)},
        ResolverTypeCase{"Quillon", "tavrin.utils.TitlebarModeResolverQuillon", typeid(TitlebarModeResolverQuillon)},
        ResolverTypeCase{"Dervik", "tavrin.utils.TitlebarModeResolverDervik", typeid(TitlebarModeResolverDervik)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TitlebarBarTest, UnknownResolverClassFailsTheCreation) {
  // Two distinct failures: a name that is not registered raises ClassNotFoundError, while a class
  // that exists but is no resolver raises invalid_argument. Both surface from the creation of the
  // bar, before it is on any stage.
  props->values["TITLEBAR_RESOLVER_TYPE"] = "tavrin.utils.NoSuchResolver";
  EXPECT_THROW(platform::ClassSpace::application()->create(Library::TITLEBAR), platform::ClassNotFoundError);
  props->values["TITLEBAR_RESOLVER_TYPE"] = "tavrin.display.titlebar.modes.ModeClear";
  EXPECT_THROW(platform::ClassSpace::application()->create(Library::TITLEBAR), std::invalid_argument);
}

class TitlebarAppPathTest : public TitlebarBarTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TitlebarAppPathTest, ThisApplicationShowsFrameOneAndNoTextWhateverThePath) {
  // The default resolver from SetUp is used here, so even {Module 2}/Unit 3 leads to ModeClear,
  // which leaves the bar on frame 1, where the artwork has no text field.
  auto bar = placeBar(GetParam());
  ASSERT_NE(bar->mode(), nullptr);
  EXPECT_EQ(dynamicType(*bar->mode()), std::type_index(typeid(ModeClear)));
  EXPECT_EQ(bar->currentFrame(), 1);
  EXPECT_TRUE(texts(*bar).empty());
}

INSTANTIATE_TEST_SUITE_P(Paths, TitlebarAppPathTest,
                         ::testing::Values("externalSWF/root.svg", "externalSWF/{Unit 1}/Activity 1/root.svg",
                                           "externalSWF/{Module 2}/Unit 3/root.svg"));

TEST_F(TitlebarBarTest, AppliesTheResolvedModeWithItselfAsOwnerOnReachingTheStage) {
  props->values["TITLEBAR_RESOLVER_TYPE"] = "tavrin.utils.TitlebarModeResolverQuillon";
  auto bar = makeBar();
  // Off the stage there is no module to take a path from, so no mode has been resolved yet.
  EXPECT_EQ(bar->mode(), nullptr);
  addModule(std::string("externalSWF/{Module 2}/root.svg"))->addChild(bar);
  auto mode = std::dynamic_pointer_cast<Mode>(bar->mode());
  ASSERT_NE(mode, nullptr);
  EXPECT_EQ(dynamicType(*mode), std::type_index(typeid(ModeModule)));
  EXPECT_EQ(mode->owner(), bar);
  EXPECT_EQ(bar->currentFrame(), 2);
  // The number comes from the path: {Module 2} becomes "Unit 2", written into the single text
  // field of frame 2.
  EXPECT_EQ(texts(*bar), (std::vector<std::string>{"Unit 2"}));
}

TEST_F(TitlebarBarTest, QuillonShowsFrameOneForTheHomeModule) {
  props->values["TITLEBAR_RESOLVER_TYPE"] = "tavrin.utils.TitlebarModeResolverQuillon";
  auto bar = placeBar("externalSWF/root.svg");
  EXPECT_EQ(bar->currentFrame(), 1);
}

TEST_F(TitlebarBarTest, SetModeOwnsAndAppliesTheMode) {
  auto bar = placeBar("externalSWF/{Module 5}/root.svg");
  // The bar starts with ModeClear from the default resolver. A mode made by hand has no owner
  // until setMode gives it the bar, through which it can reach the module's path: {Module 5} gives
  // "Unit 5".
  auto mode = std::make_shared<ModeModule>();
  bar->setMode(mode);
  EXPECT_EQ(bar->mode(), mode);
  EXPECT_EQ(mode->owner(), bar);
  EXPECT_EQ(texts(*bar), (std::vector<std::string>{"Unit 5"}));
}

struct TouchCase {
  const char* name;
  // A Value rather than a bool, so that a case can leave the property null; null counts as having
  // no touch screen.
  platform::Value hasTouchscreen;
  bool visible;
  int screens;
};

class TitlebarTouchTest : public TitlebarBarTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(TitlebarTouchTest, QuitButtonIsHiddenAndInertOnTouchScreensOnly) {
  props->values["hasTouchscreen"] = GetParam().hasTouchscreen;
  auto bar = placeBar("externalSWF/root.svg");
  ASSERT_NE(bar->quitButton(), nullptr);
  EXPECT_EQ(bar->quitButton()->visible(), GetParam().visible);
  tapQuit();
  // Sending the click directly bypasses hit testing, so the touch case proves that nothing
  // listens, not merely that the button is hidden. On the desktop this is a second request after
  // the tap; it is ignored while the screen is up, so the count stays 1.
  bar->quitButton()->dispatchEvent(gr::vop::ButtonEvent(gr::vop::ButtonEvent::CLICKED));
  EXPECT_EQ(screensOnMain(), GetParam().screens);
}

INSTANTIATE_TEST_SUITE_P(Devices, TitlebarTouchTest,
                         ::testing::Values(TouchCase{"Touch", true, false, 0}, TouchCase{"Desktop", false, true, 1},
                                           TouchCase{"Unset", platform::Value(), true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TitlebarBarTest, QuitButtonOpensTheQuitScreenOnTheMainApplication) {
  auto bar = placeBar("externalSWF/root.svg");
  tapQuit();
  auto screen = ScreensManager::activeScreen();
  ASSERT_NE(screen, nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<DruvelaQuitScreen>(screen), nullptr);
  EXPECT_EQ(screen->parent(), main.get());
  EXPECT_EQ(main->getChildIndex(screen.get()), main->numChildren() - 1);
}

TEST_F(TitlebarBarTest, PressingTheQuitButtonTwiceQuicklyOpensOneScreen) {
  auto bar = placeBar("externalSWF/root.svg");
  tapQuit();
  auto first = ScreensManager::activeScreen();
  // The second tap comes at the same clock time, while the first screen has only begun its
  // fade-in.
  tapQuit();
  EXPECT_EQ(ScreensManager::activeScreen(), first);
  EXPECT_EQ(screensOnMain(), 1);
}

TEST_F(TitlebarBarTest, ActivatingAgainAddsNoSecondListener) {
  auto bar = placeBar("externalSWF/root.svg");
  // The bar already listens once it is on the stage, so this is a repeated activation. Listener
  // records are counted because a doubled listener would stay unnoticed otherwise: the manager
  // ignores the second request anyway.
  bar->activate();
  int clickListeners = 0;
  for (const auto& record : bar->quitButton()->listenerRecords())
    if (record.type() == gr::vop::ButtonEvent::CLICKED) ++clickListeners;
  EXPECT_EQ(clickListeners, 1);
  // One deactivation must undo both activations, leaving the tap without effect.
  bar->deactivate();
  tapQuit();
  EXPECT_EQ(screensOnMain(), 0);
}

}  // namespace
}  // namespace tavrin::testing
