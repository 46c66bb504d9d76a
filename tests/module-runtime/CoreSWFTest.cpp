/*
 * Checks what the base class of modules draws and loads: a background in its own graphics, a
 * border as the topmost shape, bounds as a mask, and a library load that continues in
 * initWithLibrary. OpenSWF makes the protected helpers callable, and the firstCommand templates
 * pick one kind of drawing command out of what was recorded. The last tests cover abstract bases
 * that refuse creation by name and a module that holds still on frame one while it starts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include "ModuleRuntimeTestSupport.h"
#include "book/swf/CoreSWF.h"
#include "core/utils/AbstractClassError.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"

namespace module_runtime {
namespace {

using gr::vop::zerva::CoreSWF;
using platform::gfx::LineStyle;
using platform::gfx::SolidFill;

/** Opens the protected drawing helpers of the base. */
class OpenSWF : public CoreSWF {
 public:
  using CoreSWF::drawBorder;
  using CoreSWF::loadLibrary;
  using CoreSWF::setBackground;
  using CoreSWF::setBounds;

  int libraryCalls = 0;

 protected:
  // Replaces the step that follows a library load with a count, so a test sees whether and how
  // often it was reached.
  void initWithLibrary() override { ++libraryCalls; }
};

// Searches in drawing order and returns null when no command of that kind was recorded. The result
// points into the recorded list, so use it before anything more is drawn.
template <class Command>
const Command* firstCommand(const platform::Graphics& graphics) {
  for (const auto& command : graphics.commands()) {
    if (const auto* found = std::get_if<Command>(&command)) return found;
  }
  return nullptr;
}

template <class Command>
const Command* firstCommand(const platform::Shape& shape) {
  for (const auto& command : shape.graphics().commands()) {
    if (const auto* found = std::get_if<Command>(&command)) return found;
  }
  return nullptr;
}

// Null when the child at that index is not a shape, so callers assert the result before reading
// it.
std::shared_ptr<platform::Shape> shapeAt(const platform::Container& container, int index) {
  return std::dynamic_pointer_cast<platform::Shape>(container.getChildAt(index));
}

class CoreSWFTest : public ModuleRuntimeTest {
 protected:
  std::shared_ptr<OpenSWF> makeWithTwoChildren() {
    auto swf = std::make_shared<OpenSWF>();
    swf->addChild(std::make_shared<platform::Container>());
    swf->addChild(std::make_shared<platform::Container>());
    return swf;
  }
};

TEST_F(CoreSWFTest, BackgroundLiesBeneathAllChildrenInTheStageColour) {
  auto swf = makeWithTwoChildren();
  swf->setBackground(1024, 768);
  // The clip's own drawing: beneath every child, also those added later.
  ASSERT_EQ(swf->numChildren(), 2);
  const auto* fill = firstCommand<SolidFill>(swf->graphics());
  ASSERT_TRUE(fill);
  // The fill takes the fixture's STAGE_COLOR, whereas the border below takes COLOR. The two values
  // differ, so a mix-up would show.
  EXPECT_EQ(fill->color, 0xFFEEDDu);
  auto bounds = swf->graphics().bounds();
  EXPECT_EQ(bounds.width, 1024);
  EXPECT_EQ(bounds.height, 768);
}

TEST_F(CoreSWFTest, BorderLiesOnTopAsAThreePointLineThatKeepsItsThickness) {
  auto swf = makeWithTwoChildren();
  swf->drawBorder(400, 300);
  auto border = shapeAt(*swf, swf->numChildren() - 1);
  ASSERT_TRUE(border);
  const auto* line = firstCommand<LineStyle>(*border);
  ASSERT_TRUE(line);
  EXPECT_EQ(line->thickness, 3);
  EXPECT_EQ(line->color, 0x4F9BDBu);
  EXPECT_EQ(line->scaleMode, platform::LineScaleMode::None);
  // A fill in the topmost shape would cover the children, so the border must consist of lines
  // alone.
  EXPECT_EQ(firstCommand<SolidFill>(*border), nullptr);
}

TEST_F(CoreSWFTest, BoundsBecomeItsMask) {
  auto swf = makeWithTwoChildren();
  swf->setBounds(1024, 768);
  ASSERT_TRUE(swf->mask());
  // The mask is a child of the clip it masks, so it moves and scales with the clip. Its size is
  // therefore measured in the clip's own coordinates.
  EXPECT_EQ(swf->mask()->parent(), swf.get());
  auto bounds = swf->mask()->getBounds(swf.get());
  EXPECT_EQ(bounds.width, 1024);
  EXPECT_EQ(bounds.height, 768);
}

TEST_F(CoreSWFTest, LoadLibraryContinuesWithInitWithLibraryOnceLoaded) {
  auto swf = std::make_shared<OpenSWF>();
  swf->loadLibrary(dataPath("library.svg"));
  // Still zero straight after the call: the continuation comes in a later turn of the loop, never
  // inside loadLibrary itself.
  EXPECT_EQ(swf->libraryCalls, 0);
  runTurns();
  EXPECT_EQ(swf->libraryCalls, 1);
  EXPECT_TRUE(gr::vop::zerva::LibraryManager::library());
}

TEST_F(CoreSWFTest, LibraryThatCannotLoadNeverReachesInitWithLibrary) {
  auto swf = std::make_shared<OpenSWF>();
  swf->loadLibrary((folder / "missing.svg").string());
  runTurns();
  EXPECT_EQ(swf->libraryCalls, 0);
  // The failure surfaces once, as an uncaught error collected by the fixture, and not as an
  // exception from loadLibrary.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Library not loaded"), std::string::npos);
}

class AbstractModuleBase : public CoreSWFTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(AbstractModuleBase, RefusesCreationByName) {
  EXPECT_THROW(platform::ClassSpace::application()->create(GetParam()), gr::vop::AbstractClassError);
}

INSTANTIATE_TEST_SUITE_P(CoreSWFTest, AbstractModuleBase,
                         ::testing::Values("gr.vop.zerva.swf.CoreSWF", "gr.vop.zerva.swf.ExternalSWF"));

TEST_F(CoreSWFTest, ModuleMadeByItsDocumentStaysStoppedOnFrameOneWhileItStarts) {
  writeModule(activity(1));
  auto module = createModule(activity(1));
  ASSERT_TRUE(module);
  // Has to come before addChild because it runs turns of the loop. No turns are run afterwards, so
  // the neighbour probes stay unanswered during the check.
  loadLibrary();
  shell->addChild(module);
  // An activity waits for its neighbour probes; meanwhile the stage's frames must not move it.
  EXPECT_FALSE(module->isPlaying());
  // The frames are advanced by hand. The test module has four frames, so a playing clip would
  // visibly leave frame one within these three steps.
  for (int frame = 0; frame < 3; ++frame) module->advance();
  EXPECT_EQ(module->currentFrame(), 1);
}

}  // namespace
}  // namespace module_runtime
