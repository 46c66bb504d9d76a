// Buttons of the component library driven by headless scripts, as a child's pointer drives them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "app/display/DisplayComponentClasses.h"
#include "core/display/components/buttons/ButtonEvent.h"
#include "core/display/components/buttons/CoreButton.h"
#include "core/display/core/EventListener.h"
#include "host/Program.h"
#include "platform/display/Stage.h"
#include "platform/loader/ModuleDocument.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Loop.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

fs::path source(const char* relative) { return fs::path(TAVRIN_SOURCE_DIR) / relative; }

}  // namespace

TEST(ButtonScript, SolutionButtonTogglesAtThePressAndReportsAtTheReleaseEvenOutside) {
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
    button->addEventListener(gr::vop::ButtonEvent::PRESSED,
                            gr::vop::EventListener([&reports](Event&) { reports.push_back("pressed"); }));
    runtime.stage()->addChild(button);
    button->activate();
  };
  fs::path out = fs::temp_directory_path() / ("tavrin-button-script-" + std::to_string(::getpid()));
  std::ostringstream stdOut, stdErr;
  int status = host::runProgram(
      {"--headless", source("tests/e2e-components/data/solution-button.txt").string(), "--out", out.string()}, start,
      stdOut, stdErr);
  EXPECT_EQ(status, 0) << stdErr.str();
  EXPECT_EQ(stdOut.str(), "released outside\nreleased over it\n");
  EXPECT_EQ(reports, (std::vector<std::string>{"pressed", "pressed"}));
  EXPECT_TRUE(fs::exists(out / "solution-button.png"));
  fs::remove_all(out);
  artwork.reset();
  ClassSpace::resetForTests();
}
