/*
 * Runs short scripts through the headless host and checks what they leave behind: the object tree,
 * the PNG and JSON files, the printed lines and the count of failures. The fixture builds a small
 * tree on the stage and gives the host two string streams, so a test can read the normal output
 * and the errors apart. Time is the host's own clock, which moves on as steps run, so frame counts
 * and sound ends can be checked to a fraction of a millisecond. Files land in a folder made for
 * the test and removed after it.
 */
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "host/HeadlessHost.h"
#include "host/Script.h"
#include "platform/base/AppServices.h"
#include "platform/base/DeviceFacts.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/TimelineClip.h"
#include "platform/text/TextField.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/gesture/PanGesture.h"
#include "platform/gesture/ZoomGesture.h"
#include "platform/io/FileRequest.h"
#include "platform/reflect/Json.h"
#include "platform/sound/Mixer.h"
#include "platform/sound/SoundFile.h"
#include "platform/time/CallLater.h"

using namespace platform;
using namespace platform::host;
namespace fs = std::filesystem;

namespace {

// The timeline calls this to make the child for frame 2.
std::shared_ptr<Shape> star() {
  auto s = std::make_shared<Shape>();
  s->graphics().beginFill(0xFFFF00);
  s->graphics().drawCircle(50, 50, 20);
  return s;
}

/** The size a PNG file's header gives, or 0 x 0. */
std::pair<int, int> pngSize(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  // A file shorter than 24 bytes leaves the stream in a failed state, so a cut-off or missing file
  // gives 0 x 0 too.
  if (!in || header[1] != 'P' || header[2] != 'N' || header[3] != 'G') return {0, 0};
  // PNG stores its numbers with the highest byte first, the width at byte 16 and the height at 20.
  // The bytes 0, 0, 4, 0 give 4 << 8, which is 1024.
  auto be = [&](int at) { return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]; };
  return {be(16), be(20)};
}

/** The colour of a pixel of a PNG file as 0xRRGGBB. */
unsigned pngPixel(const fs::path& file, int x, int y) {
  cairo_surface_t* image = cairo_image_surface_create_from_png(file.c_str());
  // Stays as the result when the file cannot be read as a PNG.
  unsigned rgb = 0xDEAD;
  if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
    cairo_surface_flush(image);
    // The stride is in bytes and may be more than four times the width, so the row is found on the
    // byte pointer before the cast to 32-bit pixels. The mask then drops the top byte, which is
    // not part of the colour.
    auto* row = cairo_image_surface_get_data(image) + y * cairo_image_surface_get_stride(image);
    rgb = reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
  }
  // Cairo returns a surface object even on failure, so this runs on both paths.
  cairo_surface_destroy(image);
  return rgb;
}

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string asset(const std::string& name) { return std::string(TAVRIN_SOURCE_DIR) + "/assets/" + name; }

/** T of the first line "WHAT at T ms" of the text; -1 when there is none. */
double reportedMs(const std::string& text, const std::string& what) {
  auto at = text.find(what + " at ");
  if (at == std::string::npos) return -1;
  // Skips the searched words and the 4 characters of " at ". From "ended a.mp3 at 412.5 ms" this
  // leaves "412.5 ms", and stod stops at the space.
  auto number = text.substr(at + what.size() + 4);
  if (number.find(" ms\n") == std::string::npos) return -1;
  return std::stod(number);
}

class HeadlessHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run at the same time apart. The name of a
    // parameterised test contains a slash, so the folder can be two levels deep, which
    // create_directories allows for.
    dir = fs::temp_directory_path() /
          ("tavrin-host-test-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    makeHost(HostOptions{});
  }
  void TearDown() override {
    // Needs a live host, so a test that destroys its host must make another before it ends.
    host->runtime().reset();
    fs::remove_all(dir);
  }

  void makeHost(const HostOptions& options) {
    // The old host goes before the new one is made. Assigning over it would let the two overlap,
    // while a host's mixer is the main one for as long as the host lives.
    host.reset();
    host = std::make_unique<HeadlessHost>(options, out, err);
    host->runtime().reset();
    buildTree();
  }

  // root (a container) holding button: a two-frame clip, red 200 x 100 at (100, 100), that goes
  // to frame 2 when clicked; frame 2 brings a child "star".
  void buildTree() {
    auto root = std::make_shared<Container>();
    root->setName("root");
    button = std::make_shared<TimelineClip>();
    button->setName("button");
    auto timeline = std::make_shared<Timeline>();
    timeline->totalFrames = 2;
    timeline->elements.push_back({2, 2, "star", star});
    button->setTimeline(timeline);
    // Keeps the clip on frame 1 while frames run. A tap runs a frame too, so a playing clip could
    // reach frame 2 without the click.
    button->stop();
    button->graphics().beginFill(0xFF0000);
    button->graphics().drawRect(0, 0, 200, 100);
    button->setX(100);
    button->setY(100);
    // The listener belongs to the clip, so it holds a plain pointer. A shared_ptr here would make
    // the clip keep itself alive.
    button->addEventListener(MouseEvent::CLICK, [clip = button.get()](Event&) { clip->gotoAndStop(2); });
    root->addChild(button);
    auto label = std::make_shared<TextField>();
    label->setName("label");
    label->setText("Ενότητα 1");
    label->setX(700);
    label->setY(600);
    root->addChild(label);
    host->runtime().stage()->addChild(root);
  }

  int run(const std::string& text) {
    // The script's path is only a name here and no such file is written. It appears in the
    // messages, and its folder is where relative file names in the steps are looked up, and
    // written to when no output folder is set.
    return host->run(Script::parse(text, (dir / "tour.txt").string(), host->steps()));
  }

  fs::path dir;
  // Declared before host and so destroyed after it, as the host writes to them. They are not
  // cleared between runs, so a second run in one test adds to the first one's text.
  std::ostringstream out, err;
  std::unique_ptr<HeadlessHost> host;
  std::shared_ptr<TimelineClip> button;
};

}  // namespace

TEST_F(HeadlessHostTest, TapChangesTheTreeAndShotAndDumpAreWritten) {
  int failures = run(
      "expect root.button currentFrame 1\n"
      "expect root.button.star exists false\n"
      "tap 150 150\n"
      "expect root.button currentFrame 2\n"
      "expect *star exists true\n"
      "shot home.png\n"
      "dump tree.json\n");
  EXPECT_EQ(failures, 0) << err.str();
  EXPECT_EQ(err.str(), "");

  EXPECT_EQ(pngSize(dir / "home.png"), std::make_pair(1024, 768));
  // (110, 110) lies within the button, which covers x 100 to 300 and y 100 to 200, and (10, 10)
  // lies on the bare stage.
  EXPECT_EQ(pngPixel(dir / "home.png", 110, 110), 0xFF0000u);
  EXPECT_EQ(pngPixel(dir / "home.png", 10, 10), 0xFFFFFFu);

  std::string json = readFile(dir / "tree.json");
  Value tree = parseJson(json);
  // The dump starts at the stage itself, so root is its first child and the button the first child
  // of root.
  const Value& root = tree.get("children").at(0);
  EXPECT_EQ(root.get("name").asText(), "root");
  const Value& clip = root.get("children").at(0);
  EXPECT_EQ(clip.get("name").asText(), "button");
  EXPECT_EQ(clip.get("class").asText(), "platform::TimelineClip");
  EXPECT_EQ(clip.get("currentFrame").toInt(), 2);
  EXPECT_EQ(clip.get("totalFrames").toInt(), 2);
  EXPECT_EQ(clip.get("bounds").get("x").toNumber(), 100);
  EXPECT_EQ(clip.get("bounds").get("width").toNumber(), 200);
  EXPECT_EQ(clip.get("visible").asBool(), true);
  EXPECT_EQ(clip.get("children").at(0).get("name").asText(), "star");
}

TEST_F(HeadlessHostTest, AShotAtAnotherSizeIsLetterboxed) {
  // The 1024 x 768 stage already fills the height, so its scale stays 1. The 1024 spare pixels of
  // width are split into two bars of 512, which moves everything right by 512.
  EXPECT_EQ(run("shot wide.png 2048x768\n"), 0) << err.str();
  EXPECT_EQ(pngSize(dir / "wide.png"), std::make_pair(2048, 768));
  EXPECT_EQ(pngPixel(dir / "wide.png", 10, 384), 0x000000u);   // the bar on the left
  EXPECT_EQ(pngPixel(dir / "wide.png", 512 + 110, 110), 0xFF0000u);  // the button, shifted
}

TEST_F(HeadlessHostTest, AFailedExpectationNamesTheLineAndWhatWasFound) {
  // A failed expectation counts as one failure and does not stop the script, so the echo after it
  // still prints.
  int failures = run("wait 10\nexpect root.button currentFrame 2\necho still running\n");
  EXPECT_EQ(failures, 1);
  std::string expected = (dir / "tour.txt").string() + ":2: expect: expected root.button currentFrame 2, found 1\n";
  EXPECT_EQ(err.str(), expected);
  EXPECT_EQ(out.str(), "still running\n");
}

struct ExpectCase {
  const char* line;
  const char* failure;  // empty: passes
};

// Each case runs as a test of its own on a freshly built tree, so no case sees the changes of
// another.
class HeadlessExpectTest : public HeadlessHostTest, public ::testing::WithParamInterface<ExpectCase> {};

TEST_P(HeadlessExpectTest, ChecksTheProperty) {
  int failures = run(std::string(GetParam().line) + "\n");
  if (*GetParam().failure == 0) {
    EXPECT_EQ(failures, 0) << err.str();
  } else {
    EXPECT_EQ(failures, 1);
    EXPECT_NE(err.str().find(GetParam().failure), std::string::npos) << err.str();
  }
}

// Numbers are compared with a small tolerance: 100.0004 passes for 100 and 101 does not. Text has
// to match as a whole, so the first word alone fails. A missing object satisfies "exists false"
// but is an error for a check of a property.
INSTANTIATE_TEST_SUITE_P(
    Properties, HeadlessExpectTest,
    ::testing::Values(ExpectCase{"expect root.button x 100", ""}, ExpectCase{"expect root.button y 100.0004", ""},
                      ExpectCase{"expect root.button y 101", "found 100"},
                      ExpectCase{"expect root.button alpha 1", ""}, ExpectCase{"expect root.button visible true", ""},
                      ExpectCase{"expect root numChildren 2", ""}, ExpectCase{"expect root.button scaleX 1", ""},
                      ExpectCase{"expect root.button scaleY 0.5", "found 1"},
                      ExpectCase{"expect root.label text Ενότητα 1", ""},
                      ExpectCase{"expect root.label text Ενότητα", "found 'Ενότητα 1'"},
                      ExpectCase{"expect root.button text x", "is a platform::TimelineClip, not a text field"}, ExpectCase{"expect *button totalFrames 2", ""},
                      ExpectCase{"expect root.nothing exists false", ""},
                      ExpectCase{"expect root.nothing x 1", "there is no object 'root.nothing'"},
                      ExpectCase{"expect root.button exists false", "expected no 'root.button'"},
                      ExpectCase{"expect root currentFrame 1", "is a platform::Container, not a timeline clip"}));

TEST_F(HeadlessHostTest, WaitRunsEveryFrameAndTimerOnTheWay) {
  int fired = 0;
  callLater(500, [&] { ++fired; });
  button->play();
  EXPECT_EQ(run("wait 1000\n"), 0);
  EXPECT_EQ(fired, 1);
  // At 24 frames a second, 1000 ms holds 24 frames, the last of them falling right at the end of
  // the wait and still run.
  EXPECT_EQ(host->runtime().frameCount(), 24u);
  EXPECT_DOUBLE_EQ(host->runtime().now(), 1000);
}

TEST_F(HeadlessHostTest, TapRunsExactlyOneFrame) {
  // The first frame, at 41.67 ms, runs within the wait of 50. The tap then moves the clock on to
  // the second, at 83.33 ms, and no further.
  run("wait 50\ntap 10 10\n");
  EXPECT_EQ(host->runtime().frameCount(), 2u);
  EXPECT_DOUBLE_EQ(host->runtime().now(), 2 * 1000.0 / 24);
}

TEST_F(HeadlessHostTest, FingersAreTheirOwnPointers) {
  std::vector<int> ids;
  button->addEventListener(MouseEvent::MOUSE_DOWN, [&](Event& e) { ids.push_back(static_cast<MouseEvent&>(e).pointerId()); });
  EXPECT_EQ(run("press 150 150 1\npress 160 150 2\nmove 170 150 1\nrelease 170 150 1\nrelease 160 150 2\n"), 0);
  // Two downs with different ids show that the second finger is not merged into the first.
  EXPECT_EQ(ids, (std::vector<int>{1, 2}));
}

TEST_F(HeadlessHostTest, KeysAndTextReachTheStage) {
  std::vector<std::string> seen;
  auto stage = host->runtime().stage();
  stage->addEventListener(KeyboardEvent::KEY_DOWN, [&](Event& e) {
    auto& k = static_cast<KeyboardEvent&>(e);
    seen.push_back("down " + std::to_string(k.keyCode()) + " " + std::to_string(k.charCode()));
  });
  stage->addEventListener(KeyboardEvent::KEY_UP, [&](Event&) { seen.push_back("up"); });
  stage->addEventListener(TextEvent::TEXT_INPUT, [&](Event& e) { seen.push_back(static_cast<TextEvent&>(e).text()); });
  EXPECT_EQ(run("key Enter\nkey a\ntype γειά σου\n"), 0) << err.str();
  // A key gives its key code and its character code, which differ for a small letter: 65 and 97
  // for "a". Typed text arrives as a single event, without key events around it.
  EXPECT_EQ(seen, (std::vector<std::string>{"down 13 13", "up", "down 65 97", "up", "γειά σου"}));
}

TEST_F(HeadlessHostTest, QuitEndsTheRunAfterItsStep) {
  button->addEventListener(MouseEvent::CLICK, [](Event&) { AppServices::current().quit(); });
  EXPECT_EQ(run("echo before\ntap 150 150\necho after\n"), 0);
  // Quitting is no failure, so the result is 0. The notice names the line of the step in which the
  // application quit.
  EXPECT_EQ(out.str(), "before\n" + (dir / "tour.txt").string() +
                           ":2: the application quit; the steps after it did not run\n");
}

TEST_F(HeadlessHostTest, GoingToTheBackgroundRunsTheApplicationsCallback) {
  AppServices::current().onBackground([] { AppServices::current().quit(); });
  EXPECT_EQ(run("background\necho after\n"), 0);
  EXPECT_EQ(out.str(), (dir / "tour.txt").string() + ":1: the application quit; the steps after it did not run\n");
}

TEST_F(HeadlessHostTest, FullScreenIsRecorded) {
  AppServices::current().setFullScreenInteractive(true);
  EXPECT_TRUE(AppServices::current().fullScreenInteractive());
  EXPECT_FALSE(AppServices::current().quitRequested());
}

TEST_F(HeadlessHostTest, AShotThatCannotBeWrittenFailsItsStep) {
  // A plain file stands where the shot would need a folder, so the path cannot be written.
  std::ofstream(dir / "taken") << "a file, not a folder";
  EXPECT_EQ(run("shot taken/home.png\n"), 1);
  EXPECT_NE(err.str().find("tour.txt:1: shot: cannot write the shot"), std::string::npos) << err.str();
}

TEST_F(HeadlessHostTest, AScriptWithProblemsRunsNothing) {
  // The result is the number of problems in the script, here an unknown step and a tap without its
  // numbers. Both are reported at once, and even the valid echo before them does not run.
  EXPECT_EQ(run("echo one\nfly away\necho two\ntap\n"), 2);
  EXPECT_EQ(out.str(), "");
  EXPECT_NE(err.str().find("tour.txt:2: unknown step 'fly'"), std::string::npos);
  EXPECT_NE(err.str().find("tour.txt:4: tap: usage: tap X Y"), std::string::npos);
}

TEST_F(HeadlessHostTest, OutputGoesToTheOutFolderWhenGiven) {
  HostOptions options;
  options.outDir = dir / "out";
  makeHost(options);
  // The "sub" folder does not exist beforehand; the dump has to create it.
  EXPECT_EQ(run("dump sub/tree.json\n"), 0) << err.str();
  EXPECT_TRUE(fs::exists(dir / "out" / "sub" / "tree.json"));
  // An absolute path is used as it is, even with an output folder set.
  EXPECT_EQ(host->outputPath("/abs/x.png"), fs::path("/abs/x.png"));
}

TEST_F(HeadlessHostTest, DeviceFactsComeFromTheOptions) {
  HostOptions options;
  options.os = "Android";
  options.touch = true;
  options.noKeyboard = true;
  options.width = 1280;
  options.height = 800;
  makeHost(options);
  // Making the host sets the current facts, so they are read only after makeHost.
  const DeviceFacts& facts = DeviceFacts::current();
  EXPECT_EQ(facts.manufacturer, "Android");
  EXPECT_EQ(facts.touchscreenType, TouchscreenType::Finger);
  EXPECT_EQ(facts.physicalKeyboardType, KeyboardType::None);
  EXPECT_EQ(facts.screenResolutionX, 1280);
  EXPECT_EQ(run("shot default.png\n"), 0) << err.str();
  // A shot without a size of its own takes the size from the options.
  EXPECT_EQ(pngSize(dir / "default.png"), std::make_pair(1280, 800));
}

TEST_F(HeadlessHostTest, PlayedSoundEndsAtItsExactDecodedLength) {
  const std::string file = asset("sounds/correct.mp3");
  // The file is decoded here separately, to have a length to compare the host's report with.
  auto decoded = readSoundFile(file);
  ASSERT_TRUE(decoded) << decoded.error;
  EXPECT_EQ(run("play " + file + "\nwait 1000\n"), 0) << err.str();
  // Printed to the thousandth: the end lies on no frame boundary and no multiple of a millisecond.
  const std::string printed = out.str();
  // Half a thousandth is the most that rounding to three decimals can shift the time.
  EXPECT_NEAR(reportedMs(printed, "ended " + file), decoded.sound->durationMs(), 0.0005) << printed;
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
  EXPECT_EQ(host->mixer().channelCount(), 0u);
}

TEST_F(HeadlessHostTest, SoundEndArrivesInsideTheWaitAtItsOwnTime) {
  fs::copy_file(asset("sounds/correct.mp3"), dir / "correct.mp3");
  const double lengthMs = readSoundFile(dir / "correct.mp3").sound->durationMs();
  const double startMs = 100;
  // The sound starts at 100 ms, so this wait stops half a millisecond before it ends. The next
  // wait of 1 ms passes the end, and the line about it has to come between the two echoes.
  const std::string justBefore = std::to_string(lengthMs - 0.5);
  EXPECT_EQ(run("wait 100\nplay correct.mp3\nwait " + justBefore + "\necho before\nwait 1\necho after\n"), 0) << err.str();
  EXPECT_NEAR(reportedMs(out.str(), "ended correct.mp3"), startMs + lengthMs, 0.0005) << out.str();
  // Comparing the position with 0 means that the output begins with this text.
  EXPECT_EQ(out.str().find("before\nended correct.mp3 at "), 0u) << out.str();
  EXPECT_NE(out.str().find(" ms\nafter\n"), std::string::npos) << out.str();
}

TEST_F(HeadlessHostTest, SoundPositionsFollowTheClockWithinOneWait) {
  // Two samples, left and right, make one moment of sound, so 4 * RATE values last 2 seconds.
  auto sound = std::make_shared<const SoundData>(std::vector<float>(4 * SoundData::RATE, 0.1f));  // 2 s
  auto channel = host->mixer().play(sound);
  // Starts at a value that is no valid position, so the check below also fails if the timer never
  // fires.
  double seenAt500 = -1;
  callLater(500, [&] { seenAt500 = channel->position(); });
  EXPECT_EQ(run("wait 1000\n"), 0);
  // The tolerance is the length of one sample, the finest step in which a position can move.
  EXPECT_NEAR(seenAt500, 500, 1000.0 / SoundData::RATE);
  EXPECT_NEAR(channel->position(), 1000, 1000.0 / SoundData::RATE);
}

TEST_F(HeadlessHostTest, TheHostsMixerIsTheMainOneForItsLife) {
  EXPECT_EQ(&Mixer::main(), &host->mixer());
  EXPECT_TRUE(host->mixer().device().followsLoopClock());
  // A weak pointer does not keep the mixer alive, so it can tell whether the host's end also ended
  // the mixer.
  std::weak_ptr<Mixer> mixer = host->mixer().self<Mixer>();
  host.reset();
  EXPECT_TRUE(mixer.expired());  // uninstalled and gone: no end of its sounds can reach a dead host
  // TearDown uses the host, so there has to be one again.
  makeHost(HostOptions{});
}

TEST_F(HeadlessHostTest, ASoundThatCannotBeReadFailsItsStep) {
  std::ofstream(dir / "noise.mp3") << "not an mp3 at all";
  // Two different failures, a file that is not there and one that cannot be decoded. Each fails
  // its own step and the script goes on.
  EXPECT_EQ(run("play missing.mp3\nplay noise.mp3\necho still running\n"), 2);
  EXPECT_NE(err.str().find("tour.txt:1: play: cannot play the sound '" + (dir / "missing.mp3").string() + "': no such file"),
            std::string::npos)
      << err.str();
  EXPECT_NE(err.str().find("tour.txt:2: play: cannot play the sound"), std::string::npos) << err.str();
  EXPECT_EQ(out.str(), "still running\n");
}

TEST_F(HeadlessHostTest, ASoundFileAboveTheSizeLimitIsRefusedUnread) {
  {
    // The stream is a temporary and closes at the end of the statement, so the file is on disk
    // before it is resized.
    std::ofstream(dir / "huge.mp3") << "ID3";
  }
  fs::resize_file(dir / "huge.mp3", io::kMaxFileBytes + 1);  // sparse: nothing is written
  EXPECT_EQ(run("echo before\nplay huge.mp3\necho after\n"), 1);
  EXPECT_NE(err.str().find("tour.txt:2: play: cannot play the sound '" + (dir / "huge.mp3").string() +
                           "': larger than the limit of " + std::to_string(io::kMaxFileBytes) + " bytes"),
            std::string::npos)
      << err.str();
  EXPECT_EQ(out.str(), "before\nafter\n");
}

TEST_F(HeadlessHostTest, VideoShowsInItsViewportOnTopOfTheStage) {
  // The picture covers rows 96 to 671 across the full width. Row 95 and row 672, checked below,
  // are the first ones outside it.
  EXPECT_EQ(run("video " + asset("videos/intro.mp4") + " 0 96 1024 576\nwait 1500\nshot video.png\n"), 0) << err.str();
  // The intro's picture has a blue stripe along its top and bottom edges and white between.
  const unsigned stageColour = host->runtime().stage()->color();
  EXPECT_NE(pngPixel(dir / "video.png", 512, 96), stageColour);
  EXPECT_NE(pngPixel(dir / "video.png", 10, 96 + 575), stageColour);
  EXPECT_NE(pngPixel(dir / "video.png", 110, 110), 0xFF0000u);  // the red button lies under the band
  EXPECT_EQ(pngPixel(dir / "video.png", 512, 95), stageColour);
  EXPECT_EQ(pngPixel(dir / "video.png", 512, 96 + 576), stageColour);
}

TEST_F(HeadlessHostTest, VideoSoundReachesTheMixerAndItsEndIsPrinted) {
  const std::string file = asset("videos/intro.mp4");
  EXPECT_EQ(run("video " + file + " 0 96 1024 576\nwait 1000\n"), 0) << err.str();
  // After 1000 ms the video is still playing, so its sound is still a stream in the mixer.
  ASSERT_EQ(host->mixer().streamCount(), 1u);
  std::vector<float> mixed(2 * 2048);
  // The test pulls the sound out itself: 2048 moments in two channels. A value above the small
  // threshold shows that the video adds more than silence.
  host->mixer().mix(mixed);
  EXPECT_GT(*std::max_element(mixed.begin(), mixed.end()), 0.001f);
  EXPECT_EQ(out.str(), "");

  // The clock goes on from the first run, so this wait ends at 5000 ms.
  EXPECT_EQ(run("wait 4000\n"), 0) << err.str();
  const double endMs = reportedMs(out.str(), "video ended " + file);
  EXPECT_GE(endMs, 4000) << out.str();
  // The end may be noticed a little late, by up to three frames, or 125 ms.
  EXPECT_LE(endMs, 4000 + 3 * 1000.0 / 24) << out.str();
  // The ended view leaves the stage, and its sound the mixer.
  EXPECT_EQ(host->runtime().stage()->numChildren(), 1);
  EXPECT_EQ(host->mixer().streamCount(), 0u);
}

TEST_F(HeadlessHostTest, AVideoThatCannotBeOpenedFailsItsStep) {
  EXPECT_EQ(run("video missing.mp4 0 96 1024 576\necho still running\n"), 1);
  EXPECT_NE(err.str().find("tour.txt:1: video: cannot play the video '" + (dir / "missing.mp4").string() + "': "),
            std::string::npos)
      << err.str();
  EXPECT_EQ(out.str(), "still running\n");
  // A video that fails to open must leave neither a view on the stage nor a stream in the mixer.
  EXPECT_EQ(host->runtime().stage()->numChildren(), 1);
  EXPECT_EQ(host->mixer().streamCount(), 0u);
}

TEST_F(HeadlessHostTest, PinchReachesAZoomGestureListener) {
  auto zoom = std::make_shared<ZoomGesture>(button);
  std::vector<GesturePhase> phases;
  double scale = 1;
  Point centre;
  zoom->addEventListener(GestureEvent::GESTURE_ZOOM, [&](Event& e) {
    auto& gesture = static_cast<GestureEvent&>(e);
    phases.push_back(gesture.phase());
    // Each event carries the change since the one before, so the product is the whole zoom: 40 to
    // 80 apart gives 2.
    scale *= gesture.scaleX();
    // Overwritten by each event, so the checks below see the centre of the last one.
    centre = {gesture.stageX(), gesture.stageY()};
  });
  EXPECT_EQ(run("pinch 200 150 40 80 4\n"), 0) << err.str();
  ASSERT_GE(phases.size(), 3u);
  EXPECT_EQ(phases.front(), GesturePhase::Began);
  EXPECT_EQ(phases.back(), GesturePhase::Ended);
  EXPECT_NEAR(scale, 2, 1e-9);
  EXPECT_NEAR(centre.x, 200, 1e-9);
  EXPECT_NEAR(centre.y, 150, 1e-9);
}

TEST_F(HeadlessHostTest, PanReachesAPanGestureListener) {
  auto pan = std::make_shared<PanGesture>(button);
  std::vector<GesturePhase> phases;
  Point moved;
  pan->addEventListener(GestureEvent::GESTURE_PAN, [&](Event& e) {
    auto& gesture = static_cast<GestureEvent&>(e);
    phases.push_back(gesture.phase());
    // The offsets are changes as well, and their sum is the whole path from (150, 150) to (250,
    // 170), which is 100 and 20. Movement made before the pan is recognised must therefore not be
    // dropped.
    moved.x += gesture.offsetX();
    moved.y += gesture.offsetY();
  });
  EXPECT_EQ(run("pan 150 150 250 170 2 5\n"), 0) << err.str();
  ASSERT_GE(phases.size(), 2u);
  EXPECT_EQ(phases.front(), GesturePhase::Began);
  EXPECT_EQ(phases.back(), GesturePhase::Ended);
  EXPECT_NEAR(moved.x, 100, 1e-9);
  EXPECT_NEAR(moved.y, 20, 1e-9);
}
