/*
 * Runs the whole program in-process through runProgram and judges it by exit status and by the
 * text in two string streams. A test writes a script, and sometimes a document, into a scratch
 * folder made in SetUp and removed in TearDown, then passes their paths as arguments. Status 0
 * stands for success, 1 for a failed step, script, document or window, and 2 for a wrong command
 * line.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/CommandLine.h"
#include "host/Program.h"
#include "platform/display/Shape.h"
#include "platform/runtime/Runtime.h"

using namespace platform;
using namespace platform::host;
namespace fs = std::filesystem;

namespace {

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id gives test processes that run at the same time separate folders, so one's
    // TearDown cannot delete another's files.
    dir = fs::temp_directory_path() / ("tavrin-program-test-" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Every call overwrites the same tour.txt. The temporary stream closes at the end of its
  // statement, so the text is on disk before the path is returned.
  fs::path script(const std::string& text) {
    fs::path file = dir / "tour.txt";
    std::ofstream(file) << text;
    return file;
  }
  int run(std::vector<std::string> args, const StartApplication& start = {}) {
    return runProgram(args, start, out, err);
  }

  fs::path dir;
  std::ostringstream out, err;
};

}  // namespace

TEST_F(ProgramTest, HelpPrintsTheOptionsAndSucceeds) {
  EXPECT_EQ(run({"--help"}), 0);
  EXPECT_EQ(out.str(), helpText());
}

TEST_F(ProgramTest, AWrongCommandLineExitsWithTwo) {
  EXPECT_EQ(run({"--bogus"}), 2);
  EXPECT_EQ(err.str(), "tavrin: unknown option '--bogus'\nTry 'tavrin --help' for the options.\n");
}

TEST_F(ProgramTest, AScriptThatPassesExitsWithZero) {
  EXPECT_EQ(run({"--headless", script("wait 100\necho done\n").string()}), 0) << err.str();
  EXPECT_EQ(out.str(), "done\n");
}

// A failed expect does not stop the run: the echo after it still prints, and the failure shows
// only in the status and in err.
TEST_F(ProgramTest, AFailedStepExitsWithOneAfterTheWholeScript) {
  EXPECT_EQ(run({"--headless", script("expect *nothing exists true\necho end\n").string()}), 1);
  EXPECT_EQ(out.str(), "end\n");
  EXPECT_NE(err.str().find("tour.txt:1: expect: expected '*nothing' to exist"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("tavrin: 1 step of"), std::string::npos) << err.str();
}

TEST_F(ProgramTest, TheApplicationStartsOnTheStageBeforeTheScript) {
  auto start = [](Runtime& runtime) {
    auto shape = std::make_shared<Shape>();
    shape->setName("logo");
    runtime.stage()->addChild(shape);
  };
  EXPECT_EQ(run({"--headless", script("expect logo exists true\n").string()}, start), 0) << err.str();
}

TEST_F(ProgramTest, ShotsGoToTheOutFolder) {
  fs::path outDir = dir / "shots";
  EXPECT_EQ(run({"--headless", script("shot a.png\n").string(), "--out", outDir.string()}), 0) << err.str();
  EXPECT_TRUE(fs::exists(outDir / "a.png"));
}

TEST_F(ProgramTest, AMissingScriptExitsWithOne) {
  EXPECT_EQ(run({"--headless", (dir / "none.txt").string()}), 1);
  EXPECT_NE(err.str().find("none.txt:0: there is no such script"), std::string::npos) << err.str();
}

TEST_F(ProgramTest, ADocumentThatCannotBeShownExitsWithOne) {
  EXPECT_EQ(run({"--headless", script("echo never\n").string(), (dir / "root.svg").string()}), 1);
  EXPECT_EQ(out.str(), "");
  EXPECT_NE(err.str().find("tavrin: cannot show"), std::string::npos) << err.str();
}

struct UnshowableDocument {
  const char* name;
  const char* text;
  const char* reason;
};

// ProgramTest already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class ProgramDocument : public ProgramTest, public ::testing::WithParamInterface<UnshowableDocument> {};

// A file that holds no module document at all must not pass for a white stage.
TEST_P(ProgramDocument, WithoutAnSvgRootExitsWithOneAndSaysWhy) {
  const UnshowableDocument& c = GetParam();
  fs::path document = dir / "root.svg";
  std::ofstream(document) << c.text;
  EXPECT_EQ(run({"--headless", script("echo never\n").string(), document.string()}), 1);
  EXPECT_EQ(out.str(), "");
  const std::string expected = "tavrin: cannot show '" + document.string() + "': ";
  EXPECT_NE(err.str().find(expected), std::string::npos) << err.str();
  // Searching from where the prefix was found means the reason must follow it. If the prefix is
  // absent, the search starts at npos and fails as well.
  EXPECT_NE(err.str().find(c.reason, err.str().find(expected)), std::string::npos) << err.str();
}

INSTANTIATE_TEST_SUITE_P(Table, ProgramDocument,
                         ::testing::Values(UnshowableDocument{"Empty", "", "XML error"},
                                           UnshowableDocument{"NotXml", "just some words\n", "XML error"},
                                           UnshowableDocument{"AnotherRoot", "<html><body/></html>", "not <svg>"}),
                         [](const ::testing::TestParamInfo<UnshowableDocument>& info) { return info.param.name; });

TEST_F(ProgramTest, WithoutADisplayTheWindowFailsCleanly) {
  const char* saved = std::getenv("SDL_VIDEODRIVER");
  // Copied because the setenv below may invalidate the pointer from getenv; after that, saved is
  // only tested for null.
  std::string keep = saved ? saved : "";
  ::setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  int status = run({});
  // Restored before the checks, so later tests in this process see the driver setting they started
  // with.
  if (saved) ::setenv("SDL_VIDEODRIVER", keep.c_str(), 1); else ::unsetenv("SDL_VIDEODRIVER");
  EXPECT_EQ(status, 1);
  EXPECT_NE(err.str().find("tavrin: cannot open a window"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("--headless"), std::string::npos);
}
