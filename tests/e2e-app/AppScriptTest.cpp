// The whole book, run headless on a virtual clock from start-up to the activities, driven by
// scripts as a child's taps drive it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "AppScript.h"
#include "Dump.h"
#include "platform/io/FileRequest.h"
#include "platform/io/PngDecoder.h"

namespace e2e_test {
namespace {

using platform::Value;

constexpr const char* MASTER_CONTAINER = "tavrin::DruvelaMasterContainer";
constexpr const char* MODULE = "tavrin.swf.SWF";
constexpr const char* HOME_MENU = "tavrin.containers.menus.GenericMenu";
constexpr std::uint32_t WHITE = 0xFFFFFFFF;
constexpr std::uint32_t BORDER = 0xFF4F9BDB;

/** The probe's journal entry for a page of an activity of unit 1. */
std::string made(int activity, int page, int module) {
  // The last number tells module objects apart: made(9, 1, 5) reads "new activity 9 page 1 in
  // module 5", the same activity as made(9, 1, 3) but in another object.
  return "new activity " + std::to_string(activity) + " page " + std::to_string(page) + " in module " +
         std::to_string(module);
}
std::string destroyed(int activity, int page) {
  return "destroy activity " + std::to_string(activity) + " page " + std::to_string(page);
}

/** The application's own children (the stage's child "root") in child order, by class. */
std::vector<std::string> rootChildren(const Dump& dump) {
  // Stays empty when the dump has no "root", so a caller's comparison fails with a readable
  // difference instead of following a null pointer.
  std::vector<std::string> classes;
  if (const Value* root = dump.byName("root")) {
    for (const Value& child : Dump::children(*root)) classes.push_back(Dump::className(child));
  }
  return classes;
}

/** The home page under the bar: the master container lowest in the application, beneath its
 *  mask and border; inside it the home module lowest, the bar above it. */
void expectHomeShown(const Dump& dump) {
  // An ASSERT in this helper leaves the helper alone; the calling test carries on with its next
  // line.
  ASSERT_TRUE(dump.valid());
  EXPECT_EQ(rootChildren(dump),
            (std::vector<std::string>{MASTER_CONTAINER, "platform::Shape", "platform::Shape"}));
  const Value* container = dump.byClass(MASTER_CONTAINER);
  ASSERT_TRUE(container);
  const auto& inside = Dump::children(*container);
  // The exact size must hold before the two indexes below are used, and it also rules out a
  // leftover child such as a second module.
  ASSERT_EQ(inside.size(), 2u);
  EXPECT_EQ(Dump::className(inside[0]), MODULE);
  EXPECT_EQ(Dump::className(inside[1]), "tavrin.display.buttonbar.DruvelaButtonBarWithKeyboard");
  EXPECT_TRUE(dump.byClass(HOME_MENU)) << "the home module shows its menu";
}

/** The unit buttons of the home menu, in child order. */
std::vector<platform::Rectangle> unitButtons(const Dump& dump) {
  // Takes every child of the menu without looking at its class, so the callers' check for nine
  // boxes also guards against other children slipping in. With no menu the list is empty, which
  // the reveal test uses to find when the menu appears.
  std::vector<platform::Rectangle> boxes;
  if (const Value* menu = dump.byClass(HOME_MENU)) {
    for (const Value& child : Dump::children(*menu)) boxes.push_back(Dump::bounds(child));
  }
  return boxes;
}

/** A parameter's own name, for the names of table-driven cases. */
template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

struct Pixels {
  platform::BitmapDataPtr bitmap;
  std::uint32_t at(int x, int y) const { return bitmap->getPixel32(x, y); }
};

// Gives nullopt both when the file cannot be read and when it does not decode as PNG, so one
// ASSERT in the test covers both.
std::optional<Pixels> readShot(const std::filesystem::path& file) {
  auto bytes = platform::io::readFile(file);
  if (!bytes) return std::nullopt;
  auto decoded = platform::io::decodePng(bytes.value());
  if (!decoded) return std::nullopt;
  return Pixels{decoded.value()};
}

// --- Start-up ---------------------------------------------------------------------------------

TEST_F(AppScript, IntroPlaysInItsBandWhileTheBookIsHiddenThenTheHomePageComes) {
  ASSERT_EQ(run("intro-natural.txt"), 0) << stdErr;
  const Dump intro = dump("intro.json");
  ASSERT_TRUE(intro.valid());
  const Value* video = intro.byClass("gr::vop::RVideo");
  ASSERT_TRUE(video);
  const platform::Rectangle band = Dump::bounds(*video);
  EXPECT_DOUBLE_EQ(band.x, 0);
  // The band is centred on a stage 768 high: (768 - 576) / 2 = 96 above and below, at the full
  // width of 1024.
  EXPECT_DOUBLE_EQ(band.y, 96);
  EXPECT_DOUBLE_EQ(band.width, 1024);
  EXPECT_DOUBLE_EQ(band.height, 576);
  // The same dump that shows the player must lack the master container, which proves the order of
  // the two and not merely that both occur.
  EXPECT_FALSE(intro.byClass(MASTER_CONTAINER)) << "no master container before the intro's end";
  expectHomeShown(dump("home.json"));
  EXPECT_FALSE(dump("home.json").byClass("gr::vop::RVideo")) << "the intro's player leaves the stage";
  EXPECT_EQ(problemsLogged(), std::vector<std::string>{});
}

TEST_F(AppScript, IntroEndsOnATapInsideItsBandOnly) {
  ASSERT_EQ(run("intro-tap.txt"), 0) << stdErr;
  // The script's outcome is judged by the home page alone: had no tap ended the intro, the master
  // container would be absent from this dump.
  expectHomeShown(dump("home.json"));
}

// --- The home menu ----------------------------------------------------------------------------

TEST_F(AppScript, HomeMenuRevealsItsUnitButtonsOneEvery100Ms) {
  // The menu's exact start is unknown, so the test brackets it between two dumps and derives for
  // each button a time before which it must be invisible and a time after which it must be full
  // size. Between the two, some sample has to show a width in between.
  ASSERT_EQ(run("home-reveal.txt"), 0) << stdErr;
  constexpr double TAPPED = 500;                  // the tap that ends the intro
  // At 24 frames a second the tap at 500 ms falls exactly on frame 12, so the script goes on from
  // frame 13, at about 541.7 ms.
  constexpr double FIRST_DUMP = 1000.0 / 24 * 13;  // the tap runs on to the next frame
  constexpr double STEP = 25;
  constexpr double FRAME = 1000.0 / 24;
  struct Sample {
    double time;
    std::vector<platform::Rectangle> buttons;
  };
  std::vector<Sample> samples;
  // The dumps are numbered from 01 and lie 25 ms apart, from about 566.7 ms to 2141.7 ms.
  for (int i = 1; i <= 64; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "reveal-%02d.json", i);
    samples.push_back({FIRST_DUMP + STEP * i, unitButtons(dump(name))});
  }
  // The menu starts after the previous dump that lacks it (or the tap that ended the intro) and
  // no later than the first dump that holds it.
  std::size_t first = 0;
  while (first < samples.size() && samples[first].buttons.empty()) ++first;
  // Without this check a run in which the menu is absent would index past the end of the samples
  // below.
  ASSERT_LT(first, samples.size()) << "the home menu never came";
  // If the very first dump already holds the menu there is no earlier dump to bound the start, so
  // the tap takes that place.
  const double startedAfter = first == 0 ? TAPPED : samples[first - 1].time;
  const double startedBy = samples[first].time;
  // The last dump serves as the measure of full size, so it must come after all growth. A menu
  // first seen at 566.7 ms has its ninth button grown by about 1708 ms, well before the last dump
  // at 2141.7 ms.
  const auto& full = samples.back().buttons;
  ASSERT_EQ(full.size(), 9u);
  for (const auto& box : samples[first].buttons) EXPECT_EQ(box.width, 0) << "every button starts at scale 0";

  for (std::size_t k = 0; k < 9; ++k) {
    // Button k + 1 begins 100 ms times its number after the menu: the first no sooner than
    // startedAfter + 100, the ninth no sooner than startedAfter + 900.
    const double growsFrom = startedAfter + 100.0 * static_cast<double>(k + 1);
    // Counts from the latest possible start and adds the 200 ms of growth, plus one frame because
    // a change shows only when a frame is drawn.
    const double grownBy = startedBy + 100.0 * static_cast<double>(k + 1) + 200 + FRAME;
    bool sawGrowing = false;
    for (std::size_t s = first; s < samples.size(); ++s) {
      // Asserted for each sample from the first on, since the index k below relies on nine boxes
      // being there from the moment the menu appears.
      ASSERT_EQ(samples[s].buttons.size(), 9u);
      const double width = samples[s].buttons[k].width;
      if (samples[s].time < growsFrom) {
        EXPECT_EQ(width, 0) << "button " << k + 1 << " at " << samples[s].time << " ms";
      } else if (samples[s].time >= grownBy) {
        EXPECT_NEAR(width, full[k].width, 0.01) << "button " << k + 1 << " at " << samples[s].time << " ms";
      } else if (width > 0 && width < full[k].width - 0.01) {
        // Samples between the two bounds are not failed for any width, as the button may rightly
        // be hidden, growing or full there; they only supply evidence of growth.
        sawGrowing = true;
      }
    }
    EXPECT_TRUE(sawGrowing) << "button " << k + 1 << " grows over 0.2 s rather than at once";
  }
}

TEST_F(AppScript, UnitButtonTakesNoClickBeforeItHasAppeared) {
  ASSERT_EQ(run("home-early-click.txt"), 0) << stdErr;
  // Neither the trace of an opened path nor a load failure may appear: the second would betray a
  // click that led to a missing module and back home, which the final dump alone could not tell
  // apart.
  EXPECT_FALSE(logged({"[GenericMenu]"}));
  EXPECT_FALSE(logged({"could not be loaded"}));
  expectHomeShown(dump("home.json"));
}

struct UnitCase {
  const char* name;
  const char* script;
  const char* requested;
  // True when the test tree holds the module; false when the request is made but the child ends up
  // back home.
  bool arrives;
};

class UnitButtonOpensFirstActivity : public AppScript, public ::testing::WithParamInterface<UnitCase> {};

TEST_P(UnitButtonOpensFirstActivity, OrLeadsBackHomeWhenTheModuleIsMissing) {
  const UnitCase& unit = GetParam();
  ASSERT_EQ(run(unit.script), 0) << stdErr;
  // Both texts must be in one line, so the menu's own trace has to name the path, and the load
  // failure's line cannot stand in for it.
  EXPECT_TRUE(logged({"[GenericMenu]", unit.requested}));
  const Dump opened = dump("opened.json");
  ASSERT_TRUE(opened.valid());
  if (unit.arrives) {
    // With no prefix the whole journal is compared, so a second page, a refresh or an early
    // destroy would fail too.
    EXPECT_EQ(journalOf(), (std::vector<std::string>{made(1, 1, 1)}));
    EXPECT_FALSE(opened.byClass(HOME_MENU));
  } else {
    EXPECT_TRUE(logged({"The module \"", unit.requested, "\" could not be loaded; back to the home module"}));
    expectHomeShown(opened);
  }
}

INSTANTIATE_TEST_SUITE_P(Units, UnitButtonOpensFirstActivity,
                         ::testing::Values(UnitCase{"Unit1", "open-unit1.txt", "externalSWF/{Unit 1}/Activity 1/root.svg", true},
                                           UnitCase{"Unit3", "open-unit3.txt", "externalSWF/{Unit 3}/Activity 1/root.svg",
                                                    false}),
                         caseName<UnitCase>);

TEST_F(AppScript, PinchOverAUnitButtonOpensNothingATapThenDoes) {
  ASSERT_EQ(run("home-pinch.txt", {"--touch"}), 0) << stdErr;
  expectHomeShown(dump("pinched.json"));
  // The menu traces each path it opens: the tap's, once.
  EXPECT_EQ(std::count_if(reported.begin(), reported.end(),
                          [](const std::string& line) { return line.starts_with("[GenericMenu]"); }),
            1);
  const Dump tapped = dump("tapped.json");
  ASSERT_TRUE(tapped.valid());
  EXPECT_FALSE(tapped.byClass(HOME_MENU));
  EXPECT_EQ(journalOf(), (std::vector<std::string>{made(1, 1, 1)}));
}

struct UnstartableCase {
  const char* name;
  const char* fixture;
};

class UnstartableModule : public AppScript, public ::testing::WithParamInterface<UnstartableCase> {};

// A module that loads but cannot start would leave a blank page with every button off; the child
// is led home instead, as from a module that could not be loaded.
TEST_P(UnstartableModule, LeadsBackHome) {
  // Overwrites the working module that SetUp put at this path, so the same script and the same tap
  // now meet one that loads but does not start.
  copyIntoFolder(std::string("tests/module-runtime/data/") + GetParam().fixture,
                 "externalSWF/{Unit 1}/Activity 1/root.svg");
  ASSERT_EQ(run("open-unit1.txt"), 0) << stdErr;
  // The wording differs from that of a missing module ("could not be started", not "loaded"),
  // which shows that the load itself went through.
  EXPECT_TRUE(logged({"The module \"externalSWF/{Unit 1}/Activity 1/root.svg\" could not be started; back to the "
                      "home module"}));
  expectHomeShown(dump("opened.json"));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, UnstartableModule,
                         ::testing::Values(UnstartableCase{"NoPropsClip", "no-props.svg"},
                                           UnstartableCase{"PropsNotJson", "props-not-json.svg"},
                                           UnstartableCase{"BrokenFirstFrame", "broken-first-frame.svg"}),
                         caseName<UnstartableCase>);

// --- The bar and the modules ------------------------------------------------------------------

TEST_F(AppScript, BarOffersWhatEachModuleAllows) {
  ASSERT_EQ(run("bar-modules.txt"), 0) << stdErr;
  // Compares the whole output, so the script must get through its six stages in this order and
  // print nothing else.
  EXPECT_EQ(stdOut, "home\nactivity 1\nactivity 2\nactivity 9\nactivity 10\nactivity 9 again\n");
  EXPECT_EQ(problemsLogged(), std::vector<std::string>{});
  // Activity 9 is in the list twice, as module 3 and as module 5: coming back to it made a new
  // module object.
  EXPECT_EQ(journalOf("new"), (std::vector<std::string>{made(1, 1, 1), made(2, 1, 2), made(9, 1, 3),
                                                        made(10, 1, 4), made(9, 1, 5)}));
}

TEST_F(AppScript, SolutionButtonTakesTapsInItsCornerBeneathTheBar) {
  ASSERT_EQ(run("solution-corner.txt"), 0) << stdErr;
  EXPECT_EQ(problemsLogged(), std::vector<std::string>{});
  // Pairs a dump with the frame the button should then show: 1 is up and 2 is down, so each tap
  // that lands flips the number.
  struct Step {
    const char* dump;
    double frame;
  };
  // Tapped in its middle it goes down, at its top edge up again, at its left edge down, and at its
  // bottom edge, with the sub-menu raised, up.
  for (const Step& step : {Step{"corner.json", 1}, Step{"corner-middle.json", 2}, Step{"corner-top.json", 1},
                           Step{"corner-left.json", 2}, Step{"corner-raised.json", 1}}) {
    const Dump shown = dump(step.dump);
    const Value* button = shown.byClass("tavrin.display.components.buttons.SolutionButton");
    ASSERT_TRUE(button) << step.dump;
    const platform::Rectangle box = Dump::bounds(*button);
    // The box, x 40 to 98 and y 655 to 713, has to be the same in all five dumps, the one with the
    // raised sub-menu included. As vectors, all four values show up in one failure message.
    EXPECT_EQ((std::vector<double>{box.x, box.y, box.width, box.height}), (std::vector<double>{40, 655, 58, 58}))
        << step.dump;
    EXPECT_EQ(button->get("currentFrame").toNumber(), step.frame) << step.dump;
  }
  const Dump raised = dump("corner-raised.json");
  const Value* bar = raised.byClass("tavrin.display.buttonbar.DruvelaButtonBarWithKeyboard");
  ASSERT_TRUE(bar);
  // Makes sure the last step really ran with the sub-menu up; otherwise the tap at the bottom edge
  // would prove nothing about the raised bar.
  EXPECT_EQ(Dump::bounds(*bar).y, 565) << "the sub-menu is raised";
}

TEST_F(AppScript, PageTurnsRecreateThePageAndNarrationFollowsThePage) {
  ASSERT_EQ(run("page-turns.txt"), 0) << stdErr;
  const std::vector<std::string> journal = journalOf();
  // On the way forward each page is destroyed before the next is made, so two pages' probes do not
  // overlap.
  const std::vector<std::string> forward = {made(1, 1, 1), destroyed(1, 1), made(1, 2, 1), destroyed(1, 2),
                                            made(1, 3, 1), destroyed(1, 3)};
  // Six entries forward and two at the end make eight, which keeps the two slices from sharing
  // entries and their iterators inside the journal.
  ASSERT_GE(journal.size(), forward.size() + 2);
  // What lies between the first six entries and the last two is left open, because turning back
  // also makes and destroys pages on the way to the target.
  EXPECT_EQ(std::vector<std::string>(journal.begin(), journal.begin() + 6), forward);
  // Turning back rebuilds the pages up to the target from the first frame on; the target's
  // probe is the one left, made anew, and it alone answers REFRESH.
  EXPECT_EQ(std::vector<std::string>(journal.end() - 2, journal.end()),
            (std::vector<std::string>{made(1, 2, 1), "refresh activity 1 page 2 silent"}));
  int alive = 0;
  // Each "new" counts 1, each "destroy" -1 and a refresh 0, so the sum is the number of probes
  // still alive, whatever the pages in between did.
  for (const std::string& entry : journal) alive += entry.rfind("new", 0) == 0 ? 1 : entry.rfind("destroy", 0) == 0 ? -1 : 0;
  EXPECT_EQ(alive, 1) << "every page left behind is destroyed";
}

TEST_F(AppScript, RefreshStopsTheNarrationBeforeAnyComponentRefreshes) {
  ASSERT_EQ(run("refresh-with-narration.txt"), 0) << stdErr;
  // The player's handle moving on shows the narration playing just before REFRESH.
  const Dump earlyDump = dump("playing-early.json");
  const Dump lateDump = dump("playing-late.json");
  const Value* early = earlyDump.byName("handle");
  const Value* late = lateDump.byName("handle");
  // Both handles point into dumps held by the locals above; the dumps must live as long as the
  // bounds are read.
  ASSERT_TRUE(early && late);
  EXPECT_GT(Dump::bounds(*late).x, Dump::bounds(*early).x);
  // The word "silent" in the entry carries the point of the test: no narration was sounding when
  // the page's component was refreshed.
  EXPECT_EQ(journalOf("refresh"), (std::vector<std::string>{"refresh activity 1 page 1 silent"}));
  EXPECT_EQ(problemsLogged(), std::vector<std::string>{});
}

struct KeepCase {
  const char* name;
  const char* os;
  // Listed in the order of the script's showings: activity 1, activity 1 again, activity 2,
  // activity 1. Equal numbers mean that the same object was shown again.
  std::vector<int> modules;  // the module object of each showing of an activity
};

class ModuleShowings : public AppScript, public ::testing::WithParamInterface<KeepCase> {};

TEST_P(ModuleShowings, AreKeptAndReusedOnIOSOnly) {
  const KeepCase& keep = GetParam();
  ASSERT_EQ(run("modules-kept.txt", {"--os", keep.os}), 0) << stdErr;
  EXPECT_EQ(problemsLogged(), std::vector<std::string>{});
  // A new page probe is expected at every showing, even where the module object is reused; only
  // the module number differs between systems.
  EXPECT_EQ(journalOf("new"), (std::vector<std::string>{made(1, 1, keep.modules[0]), made(1, 1, keep.modules[1]),
                                                        made(2, 1, keep.modules[2]), made(1, 1, keep.modules[3])}));
}

// On iOS activity 1 gets object 1 back even after activity 2 has been shown, giving 1, 1, 2, 1; on
// Linux each showing makes an object, 1 to 4.
INSTANTIATE_TEST_SUITE_P(Systems, ModuleShowings,
                         ::testing::Values(KeepCase{"iOS", "iOS", {1, 1, 2, 1}}, KeepCase{"Linux", "Linux", {1, 2, 3, 4}}),
                         caseName<KeepCase>);

struct TouchCase {
  const char* name;
  bool touch;
  // Moving the fingers from 100 to 200 points apart doubles the scale, so 1024 becomes 2048; with
  // no touch it stays 1024.
  double zoomedWidth;  // the module's width after a pinch from 100 to 200 points apart
};

class TouchZoom : public AppScript, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(TouchZoom, IsReplacedForEveryModule) {
  const TouchCase& device = GetParam();
  std::vector<std::string> options;
  if (device.touch) options.emplace_back("--touch");
  ASSERT_EQ(run("touch-zoom.txt", options), 0) << stdErr;
  // Returns the box by value because the dump, and the node found in it, end with the lambda. A
  // missing module gives an empty box, whose width of 0 fails the checks.
  auto moduleBox = [this](const char* file) {
    const Dump shown = dump(file);
    const Value* module = shown.byClass(MODULE);
    return module ? Dump::bounds(*module) : platform::Rectangle{};
  };
  EXPECT_NEAR(moduleBox("zoomed.json").width, device.zoomedWidth, 0.01);
  const platform::Rectangle next = moduleBox("next.json");
  // The previous module was left zoomed, so position 0, 0 and width 1024 show that neither its
  // offset nor its scale carries over.
  EXPECT_EQ(next.x, 0);
  EXPECT_EQ(next.y, 0);
  EXPECT_EQ(next.width, 1024) << "the next module comes at scale 1";
  // A zoom still tied to the first module would leave this one at 1024 on a touch device.
  EXPECT_NEAR(moduleBox("next-zoomed.json").width, device.zoomedWidth, 0.01) << "the next module zooms too";
  EXPECT_EQ(journalOf("new"), (std::vector<std::string>{made(1, 1, 1), made(2, 1, 2)}));
  EXPECT_EQ(problemsLogged(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Devices, TouchZoom, ::testing::Values(TouchCase{"Touch", true, 2048}, TouchCase{"NoTouch", false, 1024}),
                         caseName<TouchCase>);

struct KeyboardCase {
  const char* name;
  bool touch;
  // Whether the button is expected for activity 2, which wants the keyboard; for activity 1 it
  // must stay hidden on either device.
  bool buttonOn;
};

class KeyboardButton : public AppScript, public ::testing::WithParamInterface<KeyboardCase> {};

TEST_P(KeyboardButton, ComesUpOnlyOnATouchScreenForAModuleThatWantsIt) {
  const KeyboardCase& device = GetParam();
  std::vector<std::string> options;
  if (device.touch) options.emplace_back("--touch");
  ASSERT_EQ(run("keyboard-button.txt", options), 0) << stdErr;
  auto buttonWidth = [this](const char* file) {
    const Dump shown = dump(file);
    const Value* button = shown.byName("keyboardButton");
    // A button missing from the dump gives -1, which fails both the check for 0 and the check for
    // more than 60, so absent is not mistaken for hidden.
    return button ? Dump::bounds(*button).width : -1.0;
  };
  EXPECT_EQ(buttonWidth("activity1.json"), 0) << "activity 1 does not want the keyboard";
  if (device.buttonOn) {
    EXPECT_GT(buttonWidth("activity2.json"), 60);
    const Dump shown = dump("keyboard.json");
    const Value* keyboard = shown.byClass("gr.vop.display.keyboard.VirtualKeyboard");
    ASSERT_TRUE(keyboard);
    // A top edge above 768, the bottom of the stage, means that at least part of the keyboard has
    // come into view; its final place is not checked.
    EXPECT_LT(Dump::bounds(*keyboard).y, 768) << "a press on the button brings the keyboard up";
  } else {
    EXPECT_EQ(buttonWidth("activity2.json"), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Devices, KeyboardButton,
                         ::testing::Values(KeyboardCase{"Touch", true, true}, KeyboardCase{"NoTouch", false, false}),
                         caseName<KeyboardCase>);

TEST_F(AppScript, BackFromAnActivityLeadsHome) {
  ASSERT_EQ(run("back-home.txt"), 0) << stdErr;
  // Back asks for the root.svg one level up, in {Unit 1}, which the folder does not have; home is
  // reached through the same fallback as for any module that fails to load.
  EXPECT_TRUE(logged({"The module \"externalSWF/{Unit 1}/root.svg\" could not be loaded; back to the home module"}));
  expectHomeShown(dump("back.json"));
  // The destroy entry shows that the page left behind is taken down and does not live on under the
  // home page.
  EXPECT_EQ(journalOf(), (std::vector<std::string>{made(1, 1, 1), destroyed(1, 1)}));
}

// --- What is missing --------------------------------------------------------------------------

struct MissingCase {
  const char* name;
  const char* removed;
  const char* logLine;
  // Tells apart how far start-up got: without the library no master container is made, while
  // without the home module it is there but has no module inside.
  bool barComes;  // the intro played and the master container brought up the bar
};

class MissingFile : public AppScript, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingFile, LeavesTheWhiteStageInItsBorder) {
  const MissingCase& missing = GetParam();
  // The file has to go after SetUp has filled the folder and before run, since the application
  // looks for it while it starts.
  removeFromFolder(missing.removed);
  // A missing file must still end with status 0: the program reports the problem and keeps running
  // until the script is done.
  ASSERT_EQ(run("nothing-to-show.txt"), 0) << stdErr;
  EXPECT_TRUE(logged({missing.logLine}));
  const Dump stage = dump("stage.json");
  ASSERT_TRUE(stage.valid());
  EXPECT_FALSE(stage.byClass(MODULE));
  // byClass gives a pointer, and the cast turns found or not found into a bool to compare with the
  // expectation.
  EXPECT_EQ(static_cast<bool>(stage.byClass(MASTER_CONTAINER)), missing.barComes);
  const auto shot = readShot(out / "stage.png");
  ASSERT_TRUE(shot);
  struct Spot {
    int x, y;
    std::uint32_t colour;
  };
  // Three spots lie well inside the stage and must be white. The others lie on the left edge, the
  // top edge and the last column, x = 1023, so the border has to reach the outermost pixels there.
  for (const Spot& spot : {Spot{512, 384, WHITE}, Spot{100, 100, WHITE}, Spot{900, 500, WHITE}, Spot{0, 384, BORDER},
                           Spot{512, 0, BORDER}, Spot{1023, 300, BORDER}}) {
    EXPECT_EQ(shot->at(spot.x, spot.y), spot.colour) << std::hex << "at " << std::dec << spot.x << ", " << spot.y;
  }
}

INSTANTIATE_TEST_SUITE_P(Files, MissingFile,
                         ::testing::Values(MissingCase{"Library", "library.so", "Library not loaded", false},
                                           MissingCase{"HomeModule", "externalSWF/root.svg",
                                                       "The home module \"externalSWF/root.svg\" could not be loaded", true}),
                         caseName<MissingCase>);

}  // namespace
}  // namespace e2e_test
