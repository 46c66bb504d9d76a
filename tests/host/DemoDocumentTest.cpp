// The whole chain on the demonstration document: document -> tree -> input -> render -> PNG.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/Program.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TimelineClip.h"
#include "platform/reflect/ClassSpace.h"
#include "platform/render/RenderSurface.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// The demonstration's one behaviour: a clip that a click turns to its next frame.
class TapToAdvance : public TimelineClip {
 public:
  TapToAdvance() {
    // The listener is added from the first frame's script and not directly in the constructor,
    // because shared_from_this() works only once a shared_ptr owns the clip.
    addFrameScript(0, [this] {
      stop();
      // The script can run again when the clip comes back to its first frame. Without this guard a
      // second listener would be added, and one click would then turn two frames.
      if (_listening) return;
      _listening = true;
      addEventListener(MouseEvent::CLICK, shared_from_this(), [this](Event&) { nextFrame(); });
    });
  }

 private:
  bool _listening = false;
};

fs::path data(const char* name) { return fs::path(TAVRIN_SOURCE_DIR) / "tests/host/data" / name; }

}  // namespace

TEST(DemoDocument, TapTurnsTheClipToFrameTwoAndTheShotsShowIt) {
  // The class table outlives a single test, so it is cleared before and after; otherwise the class
  // defined here would still be there for later tests.
  ClassSpace::resetForTests();
  ClassSpace::application()->define<TapToAdvance>("demo.TapToAdvance");
  // The process id keeps test runs that go on at the same time out of each other's folder.
  fs::path out = fs::temp_directory_path() / ("tavrin-demo-" + std::to_string(::getpid()));
  std::ostringstream stdOut, stdErr;
  int status = host::runProgram({"--headless", data("demo-tour.txt").string(), "--out", out.string(),
                                 data("demo.svg").string()},
                                {}, stdOut, stdErr);
  // The program's error output is attached, as the status alone would not tell which step failed.
  EXPECT_EQ(status, 0) << stdErr.str();
  ASSERT_TRUE(fs::exists(out / "demo-before.png"));
  ASSERT_TRUE(fs::exists(out / "demo-after.png"));
  std::ifstream dump(out / "demo.json");
  // Reads the whole file; the empty braces stand for the end-of-stream iterator.
  std::string json((std::istreambuf_iterator<char>(dump)), {});
  EXPECT_NE(json.find("\"switch\""), std::string::npos);
  EXPECT_NE(json.find("demo.TapToAdvance"), std::string::npos);
  fs::remove_all(out);
  ClassSpace::resetForTests();
}

TEST(DemoDocument, GreekTextShowsWithItsCharacterBoxesInTheDump) {
  ClassSpace::resetForTests();
  fs::path out = fs::temp_directory_path() / ("tavrin-greek-" + std::to_string(::getpid()));
  std::ostringstream stdOut, stdErr;
  int status = host::runProgram({"--headless", data("greek-tour.txt").string(), "--out", out.string(),
                                 data("greek-text.svg").string()},
                                {}, stdOut, stdErr);
  EXPECT_EQ(status, 0) << stdErr.str();
  std::ifstream dump(out / "greek.json");
  std::string json((std::istreambuf_iterator<char>(dump)), {});
  // Seven Greek letters, a space and a digit are 9 characters but 16 bytes in UTF-8, so the count
  // of boxes below also shows that text is measured by character and not by byte.
  EXPECT_NE(json.find("\"text\": \"Ενότητα 1\""), std::string::npos) << json;
  auto boxes = json.find("\"charBoxes\"");
  ASSERT_NE(boxes, std::string::npos);
  // Nine characters, so nine boxes (each a list of four numbers).
  int lists = 0;
  // Starts just inside the outer bracket. At each inner list it jumps to that list's closing
  // bracket, so the loop's own test for one meets only the bracket that ends the outer list. This
  // holds as long as the inner lists contain no brackets of their own.
  for (auto i = json.find('[', boxes) + 1; i < json.size() && json[i] != ']'; ++i) {
    if (json[i] == '[') {
      ++lists;
      i = json.find(']', i);
    }
  }
  EXPECT_EQ(lists, 9);
  fs::remove_all(out);
}
