/*
 * Plays small test films through VideoStream under a simulated clock and checks pictures, status,
 * events and sound. A test opens a file, calls play() and then drives update() with loop times;
 * the first update after play() fixes the time that counts as the current position. The picture
 * number read back from the bitmap shows which frame is on display, and the expected numbers
 * follow 24 pictures a second, so picture n is due at n * 1000 / 24 ms. Later tests feed in broken
 * files and check that the error status sticks and is reported once.
 */
#include "platform/video/VideoStream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/Diagnostics.h"
#include "tests/video/VideoTestSupport.h"

using namespace platform;
using namespace videotest;

namespace {

/** A stream that has been told to play and has had its first update at loop time 1000. */
std::shared_ptr<VideoStream> playing(const std::string& name, double& clock) {
  auto stream = std::make_shared<VideoStream>();
  // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to return
  // the stream.
  EXPECT_EQ(stream->open(data(name)), VideoStatus::Stopped) << stream->errorMessage();
  stream->play();
  // Handed back by reference so that the test goes on from here: position 0 is clock 1000, and a
  // run to 1510 means position 510.
  clock = 1000;
  stream->update(clock);
  return stream;
}

// Collects reported lines for as long as it lives. The reporter captures this, so an instance must
// stay where it was built, and the destructor takes the reporter out before lines is destroyed.
struct ReportLog {
  std::vector<std::string> lines;
  ReportLog() {
    setReporter([this](std::string_view line) { lines.emplace_back(line); });
  }
  ~ReportLog() { setReporter(nullptr); }
};

}  // namespace

TEST(VideoStream, OpenGivesSizeDurationAndStopped) {
  auto stream = std::make_shared<VideoStream>();
  EXPECT_EQ(stream->open(data("small.mp4")), VideoStatus::Stopped);
  EXPECT_EQ(stream->status(), VideoStatus::Stopped);
  EXPECT_EQ(stream->errorMessage(), "");
  EXPECT_EQ(stream->videoWidth(), 320);
  EXPECT_EQ(stream->videoHeight(), 180);
  EXPECT_NEAR(stream->durationMs(), 2000, 30);
  ASSERT_TRUE(stream->bitmapData());
  EXPECT_EQ(stream->bitmapData()->width(), 320);
  EXPECT_EQ(stream->bitmapData()->height(), 180);
}

// The first picture must be there after open() alone, with no play() or update(). The colour
// checks leave some room because video coding does not keep exact values, but alpha must be
// exactly 255 in each pixel.
TEST(VideoStream, OpenShowsFirstPictureOpaqueInTrueColours) {
  auto stream = std::make_shared<VideoStream>();
  ASSERT_EQ(stream->open(data("frames.mp4")), VideoStatus::Stopped);
  const BitmapData& picture = *stream->bitmapData();
  EXPECT_EQ(pictureNumber(picture), 0);
  std::uint32_t black = picture.getPixel32(20, 45);
  EXPECT_LE(red(black) + green(black) + blue(black), 12);
  std::uint32_t redPixel = picture.getPixel32(120, 45);
  EXPECT_GE(red(redPixel), 235);
  EXPECT_LE(green(redPixel), 20);
  EXPECT_LE(blue(redPixel), 20);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) ASSERT_EQ(picture.getPixel32(x, y) >> 24, 0xFFu) << x << "," << y;
}

// The source is 320 by 180 and the smaller of the two scale factors wins. A 100 by 100 box gives
// 100 / 320 = 0.3125 and a height of 56.25, cut to 56; a 160 by 400 box gives 0.5 and so 160 by
// 90. A box of 0 by 0 means the film's own size.
struct FitCase {
  int boxWidth, boxHeight, width, height;
};

class VideoStreamFit : public testing::TestWithParam<FitCase> {};

TEST_P(VideoStreamFit, PictureFitsTheBoxWithItsAspectKept) {
  auto c = GetParam();
  auto stream = std::make_shared<VideoStream>();
  ASSERT_EQ(stream->open(data("small.mp4"), c.boxWidth, c.boxHeight), VideoStatus::Stopped);
  EXPECT_EQ(stream->bitmapData()->width(), c.width);
  EXPECT_EQ(stream->bitmapData()->height(), c.height);
}

INSTANTIATE_TEST_SUITE_P(Boxes, VideoStreamFit,
                         testing::Values(FitCase{1024, 768, 1024, 576}, FitCase{1024, 576, 1024, 576},
                                         FitCase{100, 100, 100, 56}, FitCase{160, 400, 160, 90},
                                         FitCase{0, 0, 320, 180}));

TEST(VideoStream, SetFitSizeShowsTheSamePictureAtTheNewSize) {
  double clock;
  auto stream = playing("frames.mp4", clock);
  runTo(*stream, clock, 1510);
  auto before = stream->bitmapData();
  // A new size needs a new bitmap, so whoever shows the old one has to fetch it again. The picture
  // must be redrawn at once, since no update follows before it is checked.
  stream->setFitSize(80, 80);
  ASSERT_NE(stream->bitmapData(), before);
  EXPECT_EQ(stream->bitmapData()->width(), 80);
  EXPECT_EQ(stream->bitmapData()->height(), 45);
  EXPECT_EQ(pictureNumber(*stream->bitmapData()), 12);
}

// The times sit on both sides of a change of picture: picture 1 is due at 41.67 ms, so 40 still
// shows 0 and 42 shows 1. Picture 24 is due at 1000 and picture 47, the last one used here, at
// 1958.33.
struct TimeCase {
  double ms;
  int picture;
};

class VideoStreamTime : public testing::TestWithParam<TimeCase> {};

TEST_P(VideoStreamTime, ShowsThePictureDueAtTheTime) {
  double clock;
  auto stream = playing("frames.mp4", clock);
  runTo(*stream, clock, 1000 + GetParam().ms);
  EXPECT_EQ(pictureNumber(*stream->bitmapData()), GetParam().picture);
  EXPECT_EQ(stream->status(), VideoStatus::Playing);
  EXPECT_DOUBLE_EQ(stream->positionMs(), GetParam().ms);
}

INSTANTIATE_TEST_SUITE_P(Times, VideoStreamTime,
                         testing::Values(TimeCase{0, 0}, TimeCase{40, 0}, TimeCase{42, 1}, TimeCase{505, 12},
                                         TimeCase{999, 23}, TimeCase{1005, 24}, TimeCase{1959, 47}));

TEST(VideoStream, DifferentTimesShowDifferentPictures) {
  double clock;
  auto stream = playing("small.mp4", clock);
  const BitmapData& picture = *stream->bitmapData();
  // Playback redraws the same bitmap in place, so the first picture has to be copied before the
  // clock moves on. The reference above stays usable for the later comparison.
  std::vector<std::uint32_t> first(picture.pixels(), picture.pixels() + picture.width() * picture.height());
  std::uint64_t revision = picture.revision();
  runTo(*stream, clock, 2000);
  EXPECT_GT(picture.revision(), revision);
  int differing = 0;
  for (std::size_t i = 0; i < first.size(); ++i) differing += first[i] != picture.pixels()[i];
  // More than a twentieth of the 57600 pixels must differ, so a few pixels of coding noise are not
  // enough to pass.
  EXPECT_GT(differing, int(first.size() / 20));
}

TEST(VideoStream, AfterAStallEachUpdateDecodesABoundedNumberOfPicturesAndCatchesUp) {
  double clock;
  auto stream = playing("frames.mp4", clock);
  // One jump of 1005 ms makes picture 24 due, but a single update gets only as far as its limit.
  // The three updates that follow use the same clock time, so they catch up without time passing.
  // Four updates have to cover 24 pictures, so a limit below 6 would fail here.
  stream->update(clock += 1005);
  EXPECT_EQ(pictureNumber(*stream->bitmapData()), VideoStream::MAX_PICTURES_PER_UPDATE);
  for (int i = 0; i < 3; ++i) stream->update(clock);
  EXPECT_EQ(pictureNumber(*stream->bitmapData()), 24);
}

TEST(VideoStream, ClockStartsAtTheFirstUpdateAfterPlay) {
  auto stream = std::make_shared<VideoStream>();
  ASSERT_EQ(stream->open(data("frames.mp4")), VideoStatus::Stopped);
  // An update while stopped must not start the clock. Position 0 belongs to the first update after
  // play(), at 90000, so 260 ms later picture 6, due at 250, is showing.
  stream->update(100);
  stream->play();
  double clock = 90000;
  stream->update(clock);
  EXPECT_EQ(pictureNumber(*stream->bitmapData()), 0);
  runTo(*stream, clock, 90000 + 260);
  EXPECT_EQ(pictureNumber(*stream->bitmapData()), 6);
}

TEST(VideoStream, StoppedStreamIgnoresTheClock) {
  auto stream = std::make_shared<VideoStream>();
  ASSERT_EQ(stream->open(data("frames.mp4")), VideoStatus::Stopped);
  std::uint64_t revision = stream->bitmapData()->revision();
  double clock = 0;
  runTo(*stream, clock, 1000);
  EXPECT_EQ(stream->bitmapData()->revision(), revision);
  EXPECT_EQ(stream->positionMs(), 0);
}

TEST(VideoStream, PauseHoldsThePictureAndResumeGoesOnFromIt) {
  double clock;
  auto stream = playing("frames.mp4", clock);
  runTo(*stream, clock, 1510);
  stream->pause();
  EXPECT_EQ(stream->status(), VideoStatus::Paused);
  std::uint64_t revision = stream->bitmapData()->revision();
  // A whole second passes while paused. If it counted, the position after resuming would be beyond
  // the film's last picture.
  runTo(*stream, clock, 2510);
  EXPECT_EQ(stream->bitmapData()->revision(), revision);
  EXPECT_EQ(pictureNumber(*stream->bitmapData()), 12);
  EXPECT_DOUBLE_EQ(stream->positionMs(), 510);

  stream->play();
  // The first update after resuming ties position 510 to clock 2510, so at 3010 the position is
  // 1010 and picture 24 is due.
  stream->update(clock);
  EXPECT_EQ(pictureNumber(*stream->bitmapData()), 12);
  runTo(*stream, clock, 3010);
  EXPECT_EQ(pictureNumber(*stream->bitmapData()), 24);
}

TEST(VideoStream, SeekToStartShowsFirstPictureAndKeepsPlaying) {
  double clock;
  auto stream = playing("frames.mp4", clock);
  runTo(*stream, clock, 2200);
  ASSERT_EQ(pictureNumber(*stream->bitmapData()), 28);
  stream->seekToStart();
  // The rewind shows its picture straight away, without waiting for an update, and leaves the
  // status as Playing.
  EXPECT_EQ(pictureNumber(*stream->bitmapData()), 0);
  EXPECT_EQ(stream->status(), VideoStatus::Playing);
  EXPECT_EQ(stream->positionMs(), 0);
  // Ties position 0 to the present clock time, so that the 510 ms that follow are counted in full
  // and lead to picture 12.
  stream->update(clock);
  runTo(*stream, clock, clock + 510);
  EXPECT_EQ(pictureNumber(*stream->bitmapData()), 12);
}

TEST(VideoStream, SeekToStartWhilePausedStaysPaused) {
  double clock;
  auto stream = playing("frames.mp4", clock);
  runTo(*stream, clock, 1500);
  stream->pause();
  stream->seekToStart();
  EXPECT_EQ(stream->status(), VideoStatus::Paused);
  EXPECT_EQ(pictureNumber(*stream->bitmapData()), 0);
}

// One seek, made either on a freshly opened stream or 300 ms into playback. The label becomes part
// of the test name, where gtest takes only letters, digits and underscores.
struct SeekCase {
  const char* label;
  bool playFirst;
  double ms;
  int picture;
  VideoStatus status;
};

class VideoStreamSeek : public testing::TestWithParam<SeekCase> {};

TEST_P(VideoStreamSeek, SeekShowsThePictureDueThenAndKeepsTheStatus) {
  const SeekCase& c = GetParam();
  auto stream = std::make_shared<VideoStream>();
  ASSERT_EQ(stream->open(data("frames.mp4")), VideoStatus::Stopped);
  double clock = 1000;
  if (c.playFirst) {
    stream->play();
    stream->update(clock);
    runTo(*stream, clock, 1300);
  }
  stream->seekTo(c.ms);
  EXPECT_EQ(pictureNumber(*stream->bitmapData()), c.picture);
  // The position is the time that was asked for, not the start of the picture: after a seek to 505
  // it reads 505, although picture 12 was due at 500.
  EXPECT_DOUBLE_EQ(stream->positionMs(), c.ms);
  EXPECT_EQ(stream->status(), c.status);
}

INSTANTIATE_TEST_SUITE_P(Times, VideoStreamSeek,
                         testing::Values(SeekCase{"StoppedToTheMiddle", false, 505, 12, VideoStatus::Stopped},
                                         SeekCase{"StoppedNearTheEnd", false, 1959, 47, VideoStatus::Stopped},
                                         SeekCase{"PlayingForward", true, 1005, 24, VideoStatus::Playing},
                                         SeekCase{"PlayingBack", true, 42, 1, VideoStatus::Playing},
                                         SeekCase{"PlayingToTheStart", true, 0, 0, VideoStatus::Playing}),
                         [](const testing::TestParamInfo<SeekCase>& info) { return std::string(info.param.label); });

TEST(VideoStream, PlaybackGoesOnFromWhereASeekMovedIt) {
  double clock;
  auto stream = playing("frames.mp4", clock);
  runTo(*stream, clock, 1200);
  stream->seekTo(1000);
  // The same clock value as before the seek: this update makes it stand for position 1000, and 260
  // ms later position 1260 falls to picture 30, due at 1250.
  stream->update(clock);
  EXPECT_EQ(pictureNumber(*stream->bitmapData()), 24);
  runTo(*stream, clock, clock + 260);
  EXPECT_EQ(pictureNumber(*stream->bitmapData()), 30);
  EXPECT_DOUBLE_EQ(stream->positionMs(), 1260);
}

TEST(VideoStream, SeekBeyondTheEndEndsAtTheNextUpdate) {
  double clock;
  auto stream = playing("frames.mp4", clock);
  int ends = 0;
  stream->addEventListener(Event::COMPLETE, [&](Event&) { ++ends; });
  stream->seekTo(5000);
  // Beyond the end the seek stops at the last picture, and COMPLETE waits for the next update
  // instead of being sent from inside seekTo().
  EXPECT_EQ(pictureNumber(*stream->bitmapData()), 47);
  stream->update(clock += kFrameMs);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(stream->status(), VideoStatus::Ended);
}

TEST(VideoStream, SoundAfterASeekStartsAtTheNewTime) {
  std::size_t frames = 0;
  auto stream = std::make_shared<VideoStream>();
  // The sink gets a count of stereo frames, not of single samples, so the sum divided by
  // SAMPLE_RATE is the time in seconds.
  stream->setAudioSink([&](const float*, int n) { frames += n; });
  ASSERT_EQ(stream->open(data("small.mp4")), VideoStatus::Stopped);
  stream->seekTo(1500);
  stream->play();
  double clock = 0;
  stream->update(clock);
  runTo(*stream, clock, 1000);
  ASSERT_EQ(stream->status(), VideoStatus::Ended);
  // The last half second of the two, give or take one block of sound.
  EXPECT_NEAR(double(frames), 0.5 * VideoStream::SAMPLE_RATE, 0.05 * VideoStream::SAMPLE_RATE);
}

// BUFFER_FULL comes from update() and not from play(). It marks playback getting under way at a
// new place, so the count goes to 1 at the start, stays there through pause and resume, and
// reaches 2 after the seek.
TEST(VideoStream, BufferFullIsSentAfterAStartAndAfterASeekButNotOnResume) {
  auto stream = std::make_shared<VideoStream>();
  ASSERT_EQ(stream->open(data("frames.mp4")), VideoStatus::Stopped);
  int full = 0;
  stream->addEventListener(VideoStream::BUFFER_FULL, [&](Event&) { ++full; });
  stream->play();
  EXPECT_EQ(full, 0) << "not before the first update";
  double clock = 1000;
  stream->update(clock);
  EXPECT_EQ(full, 1);
  runTo(*stream, clock, 1300);
  EXPECT_EQ(full, 1);
  stream->pause();
  stream->play();
  runTo(*stream, clock, 1400);
  EXPECT_EQ(full, 1);
  stream->seekTo(800);
  runTo(*stream, clock, 1500);
  EXPECT_EQ(full, 2);
}

TEST(VideoStream, StopReturnsToFirstPictureAndStays) {
  double clock;
  auto stream = playing("frames.mp4", clock);
  runTo(*stream, clock, 1500);
  stream->stop();
  EXPECT_EQ(stream->status(), VideoStatus::Stopped);
  EXPECT_EQ(pictureNumber(*stream->bitmapData()), 0);
  // The clock runs on for another second, but a stopped stream must stay on its first picture
  // until it is played again.
  runTo(*stream, clock, 2500);
  EXPECT_EQ(pictureNumber(*stream->bitmapData()), 0);
}

TEST(VideoStream, EndIsReportedOnceAtTheStreamsLength) {
  double clock;
  auto stream = playing("small.mp4", clock);
  std::vector<double> ends;
  stream->addEventListener(Event::COMPLETE, [&](Event&) { ends.push_back(stream->positionMs()); });
  runTo(*stream, clock, 1000 + 1990);
  EXPECT_TRUE(ends.empty());
  EXPECT_EQ(stream->status(), VideoStatus::Playing);
  runTo(*stream, clock, 1000 + 4000);
  ASSERT_EQ(ends.size(), 1u);
  // The end is noticed only when an update finds the time past the film's length, so the position
  // in the listener may lie up to about one frame beyond 2000. Running on to 4000 must not send
  // the event again.
  EXPECT_GE(ends[0], 2000);
  EXPECT_LT(ends[0], 2000 + kFrameMs + 1);
  EXPECT_EQ(stream->status(), VideoStatus::Ended);
}

TEST(VideoStream, PlayAfterTheEndStartsAgainAndEndsAgain) {
  double clock;
  auto stream = playing("frames.mp4", clock);
  int ends = 0;
  stream->addEventListener(Event::COMPLETE, [&](Event&) { ++ends; });
  runTo(*stream, clock, 1000 + 2100);
  ASSERT_EQ(ends, 1);
  EXPECT_EQ(pictureNumber(*stream->bitmapData()), 47);
  stream->play();
  EXPECT_EQ(stream->status(), VideoStatus::Playing);
  // Calling play() on an ended stream rewinds at once; picture 0 shows before any update has run.
  EXPECT_EQ(pictureNumber(*stream->bitmapData()), 0);
  stream->update(clock);
  runTo(*stream, clock, clock + 2100);
  EXPECT_EQ(ends, 2);
}

TEST(VideoStream, SeekToStartAfterTheEndStops) {
  double clock;
  auto stream = playing("frames.mp4", clock);
  runTo(*stream, clock, 1000 + 2100);
  ASSERT_EQ(stream->status(), VideoStatus::Ended);
  stream->seekToStart();
  // After the end there is no playback to carry on, so the rewind leaves the stream Stopped,
  // whereas during playback it stays Playing.
  EXPECT_EQ(stream->status(), VideoStatus::Stopped);
  EXPECT_EQ(pictureNumber(*stream->bitmapData()), 0);
}

TEST(VideoStream, ListenerMayDropTheStreamAtTheEnd) {
  double clock;
  auto stream = playing("frames.mp4", clock);
  VideoStream* raw = stream.get();
  // Gives up the test's only reference while update() is still sending the event, so the stream
  // must last until that call has returned. The loop below checks stream before each use of raw,
  // so the pointer is not touched after the reset.
  raw->addEventListener(Event::COMPLETE, [&](Event&) { stream.reset(); });
  while (stream) raw->update(clock += kFrameMs);
  SUCCEED();
}

TEST(VideoStream, SoundReachesTheSinkAsStereoAt44100) {
  std::vector<float> sound;
  auto stream = std::make_shared<VideoStream>();
  // Samples are interleaved left and right, two floats to a frame, hence 2 * frames values to
  // copy.
  stream->setAudioSink([&](const float* samples, int frames) { sound.insert(sound.end(), samples, samples + 2 * frames); });
  ASSERT_EQ(stream->open(data("small.mp4")), VideoStatus::Stopped);
  // Opening decodes the first picture but must not send sound; that begins with playback.
  EXPECT_TRUE(sound.empty());
  stream->play();
  double clock = 0;
  stream->update(clock);
  runTo(*stream, clock, 2500);
  ASSERT_EQ(stream->status(), VideoStatus::Ended);

  std::size_t frames = sound.size() / 2;
  EXPECT_NEAR(double(frames), 2.0 * VideoStream::SAMPLE_RATE, 0.03 * VideoStream::SAMPLE_RATE);
  double power = 0;
  int crossings = 0;
  for (std::size_t i = 0; i < frames; ++i) {
    float left = sound[2 * i], right = sound[2 * i + 1];
    ASSERT_NEAR(left, right, 1e-4);
    power += left * left;
    // Index 2 * i - 2 is the left sample of the previous frame, so a change of sign between
    // neighbours on one channel counts as one crossing.
    if (i > 0 && (sound[2 * i - 2] < 0) != (left < 0)) ++crossings;
  }
  // The mean level rules out silence, which the left and right comparison above would let through.
  EXPECT_GT(std::sqrt(power / frames), 0.05);
  // A 660 Hz tone crosses zero 1320 times a second.
  EXPECT_NEAR(crossings / (frames / double(VideoStream::SAMPLE_RATE)), 1320, 20);
}

TEST(VideoStream, SoundRunsOnlyALittleAheadOfThePictureAndHoldsWhilePaused) {
  std::size_t frames = 0;
  auto stream = std::make_shared<VideoStream>();
  stream->setAudioSink([&](const float*, int n) { frames += n; });
  ASSERT_EQ(stream->open(data("small.mp4")), VideoStatus::Stopped);
  stream->play();
  double clock = 0;
  stream->update(clock);
  runTo(*stream, clock, 1000);
  // The clock started at 0, so the position is 1000 ms and the rest of the delivered sound is the
  // lead. It must not be negative, as sound would then lag behind the picture; the 50 ms on top of
  // AUDIO_LEAD_MS leave room for a block that runs past the limit.
  double aheadMs = frames * 1000.0 / VideoStream::SAMPLE_RATE - 1000;
  EXPECT_GE(aheadMs, 0);
  EXPECT_LE(aheadMs, VideoStream::AUDIO_LEAD_MS + 50);
  stream->pause();
  std::size_t atPause = frames;
  runTo(*stream, clock, 2000);
  EXPECT_EQ(frames, atPause);
}

// The text in why has to appear somewhere in the error message; the rest of the wording is left
// open.
struct BadInput {
  const char* name;
  std::string path;
  const char* why;
};

class VideoStreamBadInput : public testing::TestWithParam<BadInput> {};

TEST_P(VideoStreamBadInput, FailsWithAMessageNamingTheFile) {
  auto c = GetParam();
  // Declared before the stream, so it is destroyed after it and also catches a line reported while
  // the stream goes away.
  ReportLog log;
  auto stream = std::make_shared<VideoStream>();
  int ends = 0;
  stream->addEventListener(Event::COMPLETE, [&](Event&) { ++ends; });
  VideoStatus status = stream->open(c.path, 1024, 576);
  // Input damaged further in may open and fail only when playback reaches the damage.
  stream->play();
  double clock = 0;
  runTo(*stream, clock, 3000);
  // Neither a rewind nor a pause may clear the Error status, and neither may report the failure a
  // second time; the log must hold exactly one line.
  stream->seekToStart();
  stream->pause();
  EXPECT_EQ(stream->status(), VideoStatus::Error);
  EXPECT_EQ(ends, 0);
  EXPECT_NE(stream->errorMessage().find(c.why), std::string::npos) << stream->errorMessage();
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find(c.path), std::string::npos) << log.lines[0];
  // A file that fails in open() must leave no bitmap. One that fails later may keep the pictures
  // it has already shown, so the check is limited to the first kind.
  if (status == VideoStatus::Error) {
    EXPECT_FALSE(stream->bitmapData());
  }
}

namespace {

std::string scratch(const std::string& name) {
  auto dir = std::filesystem::path(TAVRIN_BINARY_DIR) / "test_video_scratch";
  std::filesystem::create_directories(dir);
  return (dir / name).string();
}

std::string emptyFile() {
  std::string path = scratch("empty.mp4");
  // Opening for writing cuts the file to zero bytes, so the result is empty even if something was
  // left there by an earlier run.
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f) std::fclose(f);
  return path;
}

// A directory with the ending of a film, so the name alone cannot tell that it is no file.
std::string folder() {
  std::string path = scratch("folder.mp4");
  std::filesystem::create_directories(path);
  return path;
}

}  // namespace

// emptyFile() and folder() run while gtest builds the parameter list, before any test body, so
// both paths exist by the time a test opens them.
INSTANTIATE_TEST_SUITE_P(
    Inputs, VideoStreamBadInput,
    testing::Values(BadInput{"Missing", data("missing.mp4"), "no such file"},
                    BadInput{"Empty", emptyFile(), "empty file"},
                    BadInput{"Folder", folder(), "folder"},
                    BadInput{"Truncated", data("truncated.mp4"), "moov atom not found"},
                    BadInput{"CutShort", data("cutshort.mp4"), "cut short"},
                    BadInput{"CutBetweenPackets", data("cutclean.mp4"), "cut short"},
                    BadInput{"Garbage", data("garbage.mp4"), "cannot read"},
                    BadInput{"Text", data("notvideo.mp4"), "cannot read"},
                    BadInput{"SoundOnly", data("audioonly.mp4"), "no video stream"},
                    BadInput{"ScrambledData", data("scrambled.mp4"), "undecodable"}),
    [](const testing::TestParamInfo<BadInput>& info) { return std::string(info.param.name); });

TEST(VideoStream, OpeningAnotherFileAfterAFailureWorks) {
  ReportLog log;
  auto stream = std::make_shared<VideoStream>();
  ASSERT_EQ(stream->open(data("garbage.mp4")), VideoStatus::Error);
  // The same stream object is used again: a successful open() must clear the earlier status and
  // message and show the new film's first picture.
  EXPECT_EQ(stream->open(data("frames.mp4")), VideoStatus::Stopped);
  EXPECT_EQ(stream->errorMessage(), "");
  EXPECT_EQ(pictureNumber(*stream->bitmapData()), 0);
}

TEST(VideoStream, NotAnMp4IsRefusedEvenWhenReadable) {
  ReportLog log;
  std::string path = scratch("tone.wav");
  // A file of another kind with a misleading name: a tiny WAV.
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_TRUE(f);
  const unsigned char header[44] = {'R', 'I', 'F', 'F', 36 + 8, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ',
                                    16, 0, 0, 0, 1, 0, 1, 0, 0x44, 0xAC, 0, 0, 0x88, 0x58, 1, 0, 2, 0, 16, 0,
                                    'd', 'a', 't', 'a', 8, 0, 0, 0};
  std::fwrite(header, 1, sizeof header, f);
  const unsigned char samples[8] = {};
  std::fwrite(samples, 1, sizeof samples, f);
  // Closing writes out the buffered bytes; without it open() could find an incomplete file and
  // fail for another reason.
  std::fclose(f);
  auto stream = std::make_shared<VideoStream>();
  // The content is well-formed, so the refusal has to come from a check of the kind of file and
  // not from a failure to read it.
  EXPECT_EQ(stream->open(path), VideoStatus::Error);
  EXPECT_NE(stream->errorMessage().find("not an MP4 file"), std::string::npos) << stream->errorMessage();
}

TEST(VideoStream, TheBooksIntroPlaysInItsBandWithSound) {
  std::size_t frames = 0;
  auto stream = std::make_shared<VideoStream>();
  stream->setAudioSink([&](const float*, int n) { frames += n; });
  // Uses the film that ships with the program, found through the source directory so that the
  // working directory does not matter. Replacing the film with one of another length or shape
  // changes the size, duration and sound expected below.
  ASSERT_EQ(stream->open(std::string(TAVRIN_SOURCE_DIR) + "/assets/videos/intro.mp4", 1024, 576), VideoStatus::Stopped)
      << stream->errorMessage();
  EXPECT_EQ(stream->bitmapData()->width(), 1024);
  EXPECT_EQ(stream->bitmapData()->height(), 576);
  EXPECT_NEAR(stream->durationMs(), 4000, 50);
  stream->play();
  double clock = 0;
  stream->update(clock);
  runTo(*stream, clock, 4500);
  EXPECT_EQ(stream->status(), VideoStatus::Ended);
  EXPECT_NEAR(frames / double(VideoStream::SAMPLE_RATE), 4.0, 0.1);
}
