/*
 * Checks which frame and texts each title bar mode gives a plain clip, judged by the path of the
 * module around it. barIn puts a clip into a module with the given path, and applyOn sets it as
 * the mode's owner before calling apply, which does nothing without one. The texts are then read
 * back from the clip's children. One table holds complete paths, the other paths and name lists
 * that end too early.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TitlebarTestSupport.h"
#include "app/display/titlebar/modes/ModeClear.h"
#include "app/display/titlebar/modes/ModeModule.h"
#include "app/display/titlebar/modes/ModeModuleUnit.h"
#include "app/display/titlebar/modes/ModeUnitLesson.h"
#include "app/display/titlebar/modes/ModeUnitLesson2.h"

namespace tavrin::testing {
namespace {

using ModeFactory = std::function<std::shared_ptr<Mode>()>;

// Wrapping the construction lets one table hold modes of different types, and each test makes its
// own mode when it runs.
template <class M>
ModeFactory make() {
  return [] { return std::make_shared<M>(); };
}

// One table row. The name becomes part of the test's name, so GoogleTest needs it unique within
// its suite and made of letters, digits and underscores.
struct ModeCase {
  const char* name;
  ModeFactory mode;
  const char* path;
  int frame;
  std::vector<std::string> texts;  // the text fields of the frame, in child order
};

/** A drawn title bar clip, without its class, in a module of the case's path. */
class ModeTest : public TitlebarTest, public ::testing::WithParamInterface<ModeCase> {
 protected:
  std::shared_ptr<platform::TimelineClip> barIn(std::optional<std::string> path) {
    auto module = addModule(std::move(path));
    auto bar = std::make_shared<platform::TimelineClip>();
    bar->setTimeline(titlebarArtwork());
    module->addChild(bar);
    return bar;
  }
  static std::vector<std::string> texts(const platform::TimelineClip& bar) {
    // Children that are not text fields are skipped and child order is kept, so comparing the
    // result also checks how many fields the frame has.
    std::vector<std::string> found;
    for (const auto& child : bar.children())
      if (auto field = std::dynamic_pointer_cast<platform::TextField>(child)) found.push_back(field->text());
    return found;
  }
  void applyOn(const std::shared_ptr<platform::TimelineClip>& bar, const ModeFactory& factory) {
    // The mode lives only for this call, so what a test reads afterwards must have been written to
    // the clip.
    auto mode = factory();
    mode->setOwner(bar);
    mode->apply();
  }
};

TEST_P(ModeTest, ShowsItsFrameAndTextsForThePath) {
  // Units count from 1: the row with Unit 2 expects the second name, Beta.
  props->values["UNITS_NAMES"] = platform::Value::list({"Alpha", "Beta", "Gamma"});
  auto bar = barIn(std::string(GetParam().path));
  applyOn(bar, GetParam().mode);
  EXPECT_EQ(bar->currentFrame(), GetParam().frame);
  EXPECT_EQ(texts(*bar), GetParam().texts);
}

// The braces around a segment are dropped, and only the first "Module" becomes "Unit", so {Module
// Module} gives "Unit Module". Digits are taken up to the first other character, so "Lesson 12b 7"
// gives "12".
INSTANTIATE_TEST_SUITE_P(
    Modes, ModeTest,
    ::testing::Values(
        ModeCase{"ClearShowsNoText", make<ModeClear>(), "externalSWF/{Module 2}/Unit 3/root.svg", 1, {}},
        ModeCase{"ModuleTurnsModuleIntoUnit", make<ModeModule>(), "externalSWF/{Module 2}/root.svg", 2, {"Unit 2"}},
        ModeCase{"ModuleReplacesOnlyTheFirstModule", make<ModeModule>(), "externalSWF/{Module Module}/root.svg", 2,
                 {"Unit Module"}},
        ModeCase{"ModuleUnitNamesUnitetAndKapitull", make<ModeModuleUnit>(), "externalSWF/{Module 2}/Unit 3/root.svg",
                 3, {"Unitet 2", "Kapitull 3"}},
        ModeCase{"UnitLessonDropsBracesAndKeepsTheFirstDigits", make<ModeUnitLesson>(),
                 "externalSWF/{Unit 4}/Lesson 12b 7/root.svg", 3, {"Unit 4", "12"}},
        ModeCase{"UnitLesson2NamesTheUnitFromProps", make<ModeUnitLesson2>(),
                 "externalSWF/{Module 1}/Unit 2/root.svg", 3, {" ", "Beta"}}),
    [](const auto& info) { return std::string(info.param.name); });

/** Paths and lists too short for what a mode reads: it shows its frame with empty texts. */
class ModeShortPathTest : public ModeTest {};

TEST_P(ModeShortPathTest, NeverReadsPastTheEndOfAShortPathOrList) {
  // With a single name, Unit 2 already points past the end of the list.
  props->values["UNITS_NAMES"] = platform::Value::list({"Alpha"});
  auto bar = barIn(std::string(GetParam().path));
  applyOn(bar, GetParam().mode);
  EXPECT_EQ(bar->currentFrame(), GetParam().frame);
  EXPECT_EQ(texts(*bar), GetParam().texts);
}

// A text that cannot be found is empty, while the other field is still filled: {Module 2} without
// a unit gives "Unitet 2" and "". Unit 0 has no name because counting starts at 1, and the
// twenty-digit number exceeds 64 bits, so it must not wrap round to a valid position.
INSTANTIATE_TEST_SUITE_P(
    ShortPaths, ModeShortPathTest,
    ::testing::Values(ModeCase{"ModuleOnEmptyPath", make<ModeModule>(), "", 2, {""}},
                      ModeCase{"ModuleOnContentFolderOnly", make<ModeModule>(), "externalSWF", 2, {""}},
                      ModeCase{"ModuleOnOneCharacterSegment", make<ModeModule>(), "externalSWF/{", 2, {""}},
                      ModeCase{"ModuleUnitWithoutSegmentTwo", make<ModeModuleUnit>(), "externalSWF/{Module 2}", 3,
                               {"Unitet 2", ""}},
                      ModeCase{"ModuleUnitOnEmptyPath", make<ModeModuleUnit>(), "", 3, {"", ""}},
                      ModeCase{"UnitLessonOnContentFolderOnly", make<ModeUnitLesson>(), "externalSWF", 3, {"", ""}},
                      ModeCase{"UnitLesson2WithoutSegmentTwo", make<ModeUnitLesson2>(), "externalSWF/{Module 1}", 3,
                               {" ", ""}},
                      ModeCase{"UnitLesson2WithoutDigits", make<ModeUnitLesson2>(), "externalSWF/{Module 1}/Unit x",
                               3, {" ", ""}},
                      ModeCase{"UnitLesson2PastTheEndOfTheList", make<ModeUnitLesson2>(),
                               "externalSWF/{Module 1}/Unit 2/root.svg", 3, {" ", ""}},
                      ModeCase{"UnitLesson2WithUnitZero", make<ModeUnitLesson2>(),
                               "externalSWF/{Module 1}/Unit 0/root.svg", 3, {" ", ""}},
                      ModeCase{"UnitLesson2WithAHugeNumber", make<ModeUnitLesson2>(),
                               "externalSWF/{Module 1}/Unit 99999999999999999999/root.svg", 3, {" ", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModeTest, UnitLesson2ShowsNoNameWhenPropsLackTheList) {
  // Unit 1 would be a valid position in any list with names, so the empty text comes from the
  // missing list.
  auto bar = barIn(std::string("externalSWF/{Module 1}/Unit 1/root.svg"));
  applyOn(bar, make<ModeUnitLesson2>());
  EXPECT_EQ(texts(*bar), (std::vector<std::string>{" ", ""}));
}

TEST_F(ModeTest, ModeOutsideAnyModuleReadsAnEmptyPath) {
  auto bar = std::make_shared<platform::TimelineClip>();
  bar->setTimeline(titlebarArtwork());
  // The bar hangs directly on the stage, with no module to supply a path, and must look the same
  // as with an empty one.
  stage().addChild(bar);
  applyOn(bar, make<ModeModuleUnit>());
  EXPECT_EQ(bar->currentFrame(), 3);
  EXPECT_EQ(texts(*bar), (std::vector<std::string>{"", ""}));
}

TEST_F(ModeTest, ModeWithoutOwnerOrWithAGoneOwnerDoesNothing) {
  ModeModule mode;
  EXPECT_NO_THROW(mode.apply());
  {
    // The local pointer ends with this block and main drops its children, so nothing keeps the bar
    // alive. The null owner below shows that the mode does not keep it alive either.
    auto bar = barIn(std::string("externalSWF/{Module 2}/root.svg"));
    mode.setOwner(bar);
    main->removeChildren();
  }
  EXPECT_EQ(mode.owner(), nullptr);
  EXPECT_NO_THROW(mode.apply());
}

}  // namespace
}  // namespace tavrin::testing
