// Buttons of the component library driven by headless scripts, as a child's pointer drives them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "app/display/DisplayComponentClasses.h"
#include "core/display/components/buttons/ButtonEvent.h"
#include "core/display/components/buttons/CoreButton.h"
#include "core/display/core/EventListener.h"
#include "core/enum/ButtonState.h"
#include "host/Program.h"
#include "platform/display/Container.h"
#include "platform/display/Stage.h"
#include "platform/loader/ModuleDocument.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Loop.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Makes the script and library paths independent of the working directory.
fs::path source(const char* relative) { return fs::path(TAVRIN_SOURCE_DIR) / relative; }

}  // namespace

TEST(ButtonScript, SolutionButtonTogglesAtThePressAndReportsAtTheReleaseEvenOutside) {
  // Leftover classes are cleared before registration, and registration comes before the artwork is
  // loaded, because loading links symbols to class names.
  ClassSpace::resetForTests();
  tavrin::registerDisplayComponentClasses();
  // The library's artwork, linked to the classes by name while this document lives.
  auto artwork = loader::ModuleDocument::load(source("library/library.svg"), ClassSpace::application());
  std::vector<std::string> reports;
  host::StartApplication start = [&](Runtime& runtime) {
    auto button = std::dynamic_pointer_cast<gr::vop::CoreButton>(
        loader::createDisplayObject(*ClassSpace::application(), "tavrin.display.components.buttons.SolutionButton"));
    ASSERT_TRUE(button);
    button->setName("solution");
    // The list is captured by reference and lives in the test body, so it can still be read once
    // the program has finished.
    button->addEventListener(gr::vop::ButtonEvent::PRESSED,
                            gr::vop::EventListener([&reports](Event&) { reports.push_back("pressed"); }));
    runtime.stage()->addChild(button);
    // The button is activated only once it is on the stage.
    button->activate();
  };
  fs::path out = fs::temp_directory_path() / ("tavrin-button-script-" + std::to_string(::getpid()));
  std::ostringstream stdOut, stdErr;
  int status = host::runProgram(
      {"--headless", source("tests/e2e-components/data/solution-button.txt").string(), "--out", out.string()}, start,
      stdOut, stdErr);
  EXPECT_EQ(status, 0) << stdErr.str();
  // The whole output is compared, so the release outside must come before the one over the button,
  // and nothing else may be printed.
  EXPECT_EQ(stdOut.str(), "released outside\nreleased over it\n");
  // One report for each of the two releases: letting go outside the button counts just as much as
  // letting go over it.
  EXPECT_EQ(reports, (std::vector<std::string>{"pressed", "pressed"}));
  EXPECT_TRUE(fs::exists(out / "solution-button.png"));
  fs::remove_all(out);
  // The document is released before the class space its symbols are linked to is emptied.
  artwork.reset();
  ClassSpace::resetForTests();
}

TEST(ButtonScript, LibrarySolutionButtonsTakeTheirCornerAtTheirDrawnScaleOnEveryFrame) {
  ClassSpace::resetForTests();
  tavrin::registerDisplayComponentClasses();
  auto artwork = loader::ModuleDocument::load(source("library/library.svg"), ClassSpace::application());
  for (const char* name : {"tavrin.display.components.buttons.SolutionButton",
                           "tavrin.display.components.buttons.SolutionButtonWithCheck"}) {
    // Each class gets a runtime of its own, so the second button is not measured on a stage that
    // still holds the first.
    Runtime runtime;
    auto page = std::make_shared<Container>();
    // The page is shifted to show that the button's corner is fixed to the stage, not to its
    // parent. For a stage box at (40, 655), the box inside this page has to start at 40 - 130 =
    // -90 and 655 + 40 = 695.
    page->setX(130);
    page->setY(-40);
    runtime.stage()->addChild(page);
    auto button = std::dynamic_pointer_cast<gr::vop::CoreButton>(loader::createDisplayObject(*ClassSpace::application(), name));
    ASSERT_TRUE(button) << name;
    page->addChild(button);
    // One step of zero length lets the frame's work run before scale and position are measured.
    runtime.step(0);
    EXPECT_NEAR(button->scaleX(), 1, 1e-9) << name;
    EXPECT_NEAR(button->scaleY(), 1, 1e-9) << name;
    // The box must be the same in all three states, so a state whose drawing is offset or sized
    // differently fails with its frame named.
    for (const auto* state : {&gr::vop::ButtonState::UP, &gr::vop::ButtonState::DOWN, &gr::vop::ButtonState::DISABLED}) {
      button->setState(*state);
      const Rectangle box = button->getBounds(runtime.stage().get());
      // Spelling out the first pair fixes the element type, which lets the later ones be plain
      // braces.
      for (auto [got, wanted] : {std::pair{box.x, 40.0}, {box.y, 655.0}, {box.width, 58.0}, {box.height, 58.0}}) {
        EXPECT_NEAR(got, wanted, 1e-9) << name << " frame " << state->value;
      }
    }
  }
  artwork.reset();
  ClassSpace::resetForTests();
}
