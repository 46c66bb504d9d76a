#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ModuleRuntimeTestSupport.h"
#include "app/display/TitlebarClasses.h"
#include "app/display/titlebar/DruvelaTitlebar.h"
#include "book/display/ButtonClasses.h"

namespace module_runtime {
namespace {

/** A module inside the application with the application's own title bar and its artwork. */
class RealTitlebarTest : public ModuleRuntimeTest {
 protected:
  void SetUp() override {
    ModuleRuntimeTest::SetUp();
    artwork = platform::loader::ModuleDocument::load(std::string(TAVRIN_SOURCE_DIR) + "/library/library.svg",
                                                     platform::ClassSpace::application());
    gr::vop::zerva::AppPropsManager::resetForTests();
    gr::vop::zerva::AppPropsManager::setPropsObject(std::make_shared<tavrin::BrenlowProps>());
    loadLibrary();
  }
  void TearDown() override {
    ModuleRuntimeTest::TearDown();
    artwork.reset();
  }
  // As the component library does: the classes first, so that the artwork's parts are made as them.
  void defineTitlebar(platform::ClassSpace& space) override {
    gr::vop::zerva::defineButtonClasses(space);
    tavrin::registerTitlebarClasses(space);
  }

  std::shared_ptr<platform::loader::ModuleDocument> artwork;
};

TEST_F(RealTitlebarTest, ActivityActivatesWithTheApplicationsTitleBarOnTop) {
  for (int n : {1, 2}) writeModule(activity(n));
  auto module = createModule(activity(2));
  ASSERT_TRUE(module);
  shell->addChild(module);
  runTurns();
  EXPECT_EQ(activations, 1);
  auto titleBar = std::dynamic_pointer_cast<tavrin::DruvelaTitlebar>(module->titleBar());
  ASSERT_TRUE(titleBar);
  EXPECT_EQ(module->getChildAt(module->numChildren() - 1), titleBar);
  EXPECT_GT(titleBar->numChildren(), 0);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace module_runtime
