/*
 * Tests how the mixer plays, mixes, stops and ends sounds, with no audio hardware and no real
 * waiting. The fixture holds two mixers: one on a silent device that is moved together with the
 * loop's virtual clock, and one whose frames are consumed only when a test pulls them. Timing
 * tests use the first, and tests of sample values or of consumed frames use the second. In both,
 * the end of a sound reaches its callback through the main loop, so a test must advance the loop
 * or run its posted work before it expects a callback.
 */
#include "platform/sound/Mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/Diagnostics.h"
#include "platform/sound/SilentAudioDevice.h"
#include "platform/time/Loop.h"

namespace platform {
namespace {

// Length of one stereo frame at 44100 Hz, about 0.023 ms. Positions move in whole frames, so this
// is the tolerance for comparing them with milliseconds.
constexpr double FRAME_MS = 1000.0 / 44100;

// Samples are interleaved left and right, hence two per frame: 100 ms is 4410 frames and 8820
// samples. A constant value lets a test check the mix at any index.
std::shared_ptr<const SoundData> constantSound(float value, double ms) {
  return std::make_shared<const SoundData>(std::vector<float>(SoundData::toFrames(ms) * 2, value));
}

/** A device pulled from outside, as hardware does: frames move only when the test mixes. */
class PulledDevice : public AudioDevice {
 public:
  bool open(Mixer&) override { return true; }
  void close() override {}
  void lock() override { _mutex.lock(); }
  void unlock() override { _mutex.unlock(); }
  int rate() const override { return SoundData::RATE; }

 private:
  std::mutex _mutex;
};

// Refusing to open forces the mixer onto its fallback for a machine without sound output.
class NoOutputDevice : public PulledDevice {
 public:
  bool open(Mixer&) override { return false; }
};

/** Pulls frames the way a device callback does: under the device lock. */
std::vector<float> pull(Mixer& mixer, std::size_t frames) {
  // 99 lies far outside the range -1 to 1, so a sample that mix() left unwritten makes the
  // comparisons fail instead of passing for silence.
  std::vector<float> out(frames * 2, 99.0f);
  mixer.device().lock();
  mixer.mix(out);
  mixer.device().unlock();
  return out;
}

class MixerTest : public ::testing::Test {
 protected:
  // The loop is the one shared by the whole process. Without a reset, time and pending callbacks
  // of one test would leak into the next.
  void SetUp() override { loop.reset(); }
  void TearDown() override { loop.reset(); }

  /** One step of the headless runtime: the clock, then the silent device, by the same time. */
  void step(double ms) {
    loop.advanceTo(loop.now() + ms);
    silent->advance(ms);
  }
  // Advances by ms in steps of 1/24 s, unless the caller gives another step. The 1e-9 keeps
  // accumulated rounding from turning a last full step into a partial one.
  void runFor(double ms, double stepMs = 1000.0 / 24) {
    const double until = loop.now() + ms;
    while (loop.now() + stepMs <= until + 1e-9) step(stepMs);
    // Covers the rest, so the clock lands on the requested time: runFor(300) makes seven full
    // steps to 291.67 ms and then one of 8.33 ms.
    if (until > loop.now()) step(until - loop.now());
  }

  Loop& loop = Loop::main();
  std::shared_ptr<SilentAudioDevice> silent = std::make_shared<SilentAudioDevice>();
  std::shared_ptr<Mixer> mixer = std::make_shared<Mixer>(silent);
  std::shared_ptr<PulledDevice> pulled = std::make_shared<PulledDevice>();
  std::shared_ptr<Mixer> pulledMixer = std::make_shared<Mixer>(pulled);
};

// A start outside the sound is clamped to it: -20 gives 0 and 5000 gives the full 1000 ms. NaN
// counts as 0.
struct StartCase {
  double startMs;
  double positionMs;
};

class MixerStart : public MixerTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(MixerStart, ChannelStartsAtTheGivenPosition) {
  auto channel = mixer->play(constantSound(0.1f, 1000), GetParam().startMs);
  EXPECT_NEAR(channel->position(), GetParam().positionMs, FRAME_MS);
}

INSTANTIATE_TEST_SUITE_P(Positions, MixerStart,
                         ::testing::Values(StartCase{0, 0}, StartCase{500, 500}, StartCase{-20, 0},
                                           StartCase{5000, 1000},
                                           StartCase{std::numeric_limits<double>::quiet_NaN(), 0}));

TEST_F(MixerTest, PositionFollowsTheVirtualClock) {
  auto channel = mixer->play(constantSound(0.1f, 1000), 250);
  runFor(300);
  EXPECT_NEAR(channel->position(), 550, FRAME_MS);
}

TEST_F(MixerTest, PositionStopsAtTheLength) {
  auto channel = mixer->play(constantSound(0.1f, 1000));
  // The test moves the device alone, so the position has to stop at the length without help from a
  // loop turn that handles the end.
  silent->advance(5000);
  EXPECT_NEAR(channel->position(), 1000, FRAME_MS);
}

TEST_F(MixerTest, PositionFollowsFramesTheDeviceConsumed) {
  auto channel = pulledMixer->play(constantSound(0.1f, 1000), 100);
  // Half a second of clock time must not move the position, because this device has consumed
  // nothing yet.
  loop.advanceTo(500);
  EXPECT_NEAR(channel->position(), 100, FRAME_MS);
  // 4410 frames are 100 ms, which takes the position from 100 to 200.
  pull(*pulledMixer, 4410);
  EXPECT_NEAR(channel->position(), 200, FRAME_MS);
}

TEST_F(MixerTest, MixedSamplesFollowTheChannelsSamples) {
  std::vector<float> ramp;
  // Left rises while right falls, so swapped sides, a repeated frame or a skipped one would show
  // up as a wrong value.
  for (int i = 0; i < 100; ++i) ramp.insert(ramp.end(), {i / 200.0f, -i / 200.0f});
  pulledMixer->play(std::make_shared<const SoundData>(ramp));
  // Asks for 50 frames more than the sound has; the samples from index 200 on must be silence.
  auto out = pull(*pulledMixer, 150);
  for (int i = 0; i < 100; ++i) {
    ASSERT_FLOAT_EQ(out[2 * i], i / 200.0f);
    ASSERT_FLOAT_EQ(out[2 * i + 1], -i / 200.0f);
  }
  for (std::size_t i = 200; i < out.size(); ++i) ASSERT_EQ(out[i], 0.0f) << "after the end, sample " << i;
}

// Volumes are kept within 0 to 1, and NaN becomes 0, so it cannot spread into the mixed samples.
struct VolumeCase {
  double given;
  float kept;
};

class MixerVolume : public MixerTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(MixerVolume, VolumeIsClampedAndScalesTheSamples) {
  auto channel = pulledMixer->play(constantSound(0.5f, 1000), 0, GetParam().given);
  EXPECT_FLOAT_EQ(channel->volume(), GetParam().kept);
  EXPECT_FLOAT_EQ(pull(*pulledMixer, 64)[10], 0.5f * GetParam().kept);

  // Moves the volume to a known other value first. Otherwise a setVolume() that did nothing would
  // pass on the volume play() had already set.
  channel->setVolume(1);
  channel->setVolume(GetParam().given);
  EXPECT_FLOAT_EQ(channel->volume(), GetParam().kept);
  EXPECT_FLOAT_EQ(pull(*pulledMixer, 64)[10], 0.5f * GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Volumes, MixerVolume,
                         ::testing::Values(VolumeCase{-1, 0}, VolumeCase{0, 0}, VolumeCase{0.25, 0.25f},
                                           VolumeCase{1, 1}, VolumeCase{1.5, 1},
                                           VolumeCase{std::numeric_limits<double>::quiet_NaN(), 0}));

TEST_F(MixerTest, VolumeChangeIsHeardFromTheNextFrames) {
  auto channel = pulledMixer->play(constantSound(0.8f, 1000));
  // Compares the last sample before a change with the first one after it, so a delay or a gradual
  // fade would fail: 0.8 at volume 0.5 must be 0.4 at once.
  EXPECT_FLOAT_EQ(pull(*pulledMixer, 32).back(), 0.8f);
  channel->setVolume(0.5);
  EXPECT_FLOAT_EQ(pull(*pulledMixer, 32).front(), 0.4f);
  channel->setVolume(0);
  EXPECT_FLOAT_EQ(pull(*pulledMixer, 32).front(), 0.0f);
}

// The sum is limited to -1 to 1 after adding: 0.75 + 0.5 = 1.25 is heard as 1, while 0.5 - 0.125 =
// 0.375 passes unchanged.
struct SumCase {
  float first;
  float second;
  float mixed;
};

class MixerSum : public MixerTest, public ::testing::WithParamInterface<SumCase> {};

TEST_P(MixerSum, TwoChannelsAddAndClip) {
  pulledMixer->play(constantSound(GetParam().first, 1000));
  pulledMixer->play(constantSound(GetParam().second, 1000));
  for (float sample : pull(*pulledMixer, 128)) ASSERT_FLOAT_EQ(sample, GetParam().mixed);
}

INSTANTIATE_TEST_SUITE_P(Sums, MixerSum,
                         ::testing::Values(SumCase{0.25f, 0.5f, 0.75f}, SumCase{0.5f, -0.125f, 0.375f},
                                           SumCase{0.75f, 0.5f, 1.0f}, SumCase{-0.75f, -0.5f, -1.0f}));

TEST_F(MixerTest, StopSilencesTheChannelAndReportsNoEnd) {
  int ends = 0;
  auto channel = mixer->play(constantSound(0.1f, 1000));
  channel->onEnd([&] { ++ends; });
  runFor(200);
  channel->stop();
  // Runs well past the time at which the sound would have ended, to prove that stopping cancelled
  // its end and froze the position at 200 ms.
  runFor(2000);
  EXPECT_EQ(ends, 0);
  EXPECT_FALSE(channel->isPlaying());
  EXPECT_NEAR(channel->position(), 200, FRAME_MS);
  EXPECT_EQ(mixer->channelCount(), 0u);
}

TEST_F(MixerTest, StoppedChannelIsNotMixed) {
  auto channel = pulledMixer->play(constantSound(0.3f, 1000));
  pull(*pulledMixer, 100);
  channel->stop();
  for (float sample : pull(*pulledMixer, 100)) ASSERT_EQ(sample, 0.0f);
  // The pull after stop() must not count. Half a frame of tolerance leaves room for exactly 100
  // frames.
  EXPECT_NEAR(channel->position(), 100 * FRAME_MS, FRAME_MS / 2);
}

TEST_F(MixerTest, NaturalEndIsReportedOnceAtTheSoundsLength) {
  std::vector<double> endedAt;
  auto channel = mixer->play(constantSound(0.1f, 1000));
  channel->onEnd([&] { endedAt.push_back(loop.now()); });
  runFor(999);
  EXPECT_TRUE(endedAt.empty());
  EXPECT_TRUE(channel->isPlaying());
  // The first step here goes from 999 to about 1040.67 ms, yet the callback must see the clock at
  // 1000, the due instant, and not at the end of the step.
  runFor(3000);
  ASSERT_EQ(endedAt.size(), 1u);
  EXPECT_DOUBLE_EQ(endedAt[0], 1000);
  EXPECT_FALSE(channel->isPlaying());
  EXPECT_NEAR(channel->position(), 1000, FRAME_MS);
  // Stopping a channel that has already ended must not report a second end.
  channel->stop();
  EXPECT_EQ(endedAt.size(), 1u);
}

TEST_F(MixerTest, EndCountsFromTheStartPositionAndTheStartTime) {
  runFor(100);
  double endedAt = -1;
  // Played at 100 ms from position 400, the sound has 600 ms left, so it ends at 700.
  mixer->play(constantSound(0.1f, 1000), 400)->onEnd([&] { endedAt = loop.now(); });
  runFor(2000);
  EXPECT_DOUBLE_EQ(endedAt, 700);
}

TEST_F(MixerTest, EndArrivesAtTheInstantEvenWhenTheDeviceRunsAhead) {
  double endedAt = -1;
  mixer->play(constantSound(0.1f, 250))->onEnd([&] { endedAt = loop.now(); });
  // A runtime that moves the device before the clock in each step.
  for (int i = 0; i < 10; ++i) {
    // In the third round the device reaches 300 ms, past the sound's end, while the clock still
    // stands at 200. The end must wait for 250.
    silent->advance(100);
    loop.advanceTo(loop.now() + 100);
  }
  EXPECT_DOUBLE_EQ(endedAt, 250);
}

TEST_F(MixerTest, StartAtTheEndReportsTheEndOnTheNextTurn) {
  runFor(50);
  int ends = 0;
  auto channel = mixer->play(constantSound(0.1f, 1000), 1000);
  // The callback is attached after play() returns, so an end reported inside play() would be
  // missed. It has to be posted to the loop instead.
  channel->onEnd([&] { ++ends; });
  EXPECT_EQ(ends, 0);
  // Runs the posted work without moving the clock, which is why the time is still 50 afterwards.
  loop.runPosted();
  EXPECT_EQ(ends, 1);
  EXPECT_DOUBLE_EQ(loop.now(), 50);
}

TEST_F(MixerTest, DroppedHandleKeepsPlayingUntilItsEnd) {
  int ends = 0;
  {
    auto channel = pulledMixer->play(constantSound(0.2f, 100));
    channel->onEnd([&] { ++ends; });
  }
  EXPECT_EQ(pulledMixer->channelCount(), 1u);
  // 2205 frames are half of the sound, so even the last sample pulled still carries its value. The
  // next pull runs past the end.
  EXPECT_FLOAT_EQ(pull(*pulledMixer, 4410 / 2).back(), 0.2f);
  pull(*pulledMixer, 4410);
  // The channel is reported and leaves the mixer only when the loop turns, not when its last frame
  // is mixed.
  loop.advanceTo(200);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(pulledMixer->channelCount(), 0u);
}

TEST_F(MixerTest, EndIsReportedOnTheLoopNeverFromTheDeviceThread) {
  const auto mainThread = std::this_thread::get_id();
  std::vector<std::thread::id> reportedOn;
  auto channel = pulledMixer->play(constantSound(0.2f, 100));
  channel->onEnd([&] { reportedOn.push_back(std::this_thread::get_id()); });
  std::thread device([&] { pull(*pulledMixer, 44100); });
  // Joining first makes it certain that the device thread is finished with the sound, and lets the
  // vector be read without a lock.
  device.join();
  EXPECT_TRUE(reportedOn.empty());
  loop.advanceTo(100);
  ASSERT_EQ(reportedOn.size(), 1u);
  EXPECT_EQ(reportedOn[0], mainThread);
}

TEST_F(MixerTest, HardwareEndWaitsForTheLastFrameToBeConsumed) {
  int ends = 0;
  auto channel = pulledMixer->play(constantSound(0.2f, 100));
  channel->onEnd([&] { ++ends; });
  // The clock is far past the sound's 100 ms, but no frame has been consumed, so the channel must
  // still count as playing.
  loop.advanceTo(500);
  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(channel->isPlaying());
  // Exactly the whole sound; the end follows on the next advance of the loop.
  pull(*pulledMixer, 4410);
  loop.advanceTo(600);
  EXPECT_EQ(ends, 1);
}

TEST_F(MixerTest, StopAfterTheLastFrameBeforeTheReportPreventsTheEnd) {
  int ends = 0;
  auto channel = pulledMixer->play(constantSound(0.2f, 100));
  channel->onEnd([&] { ++ends; });
  pull(*pulledMixer, 44100);
  // The sound is fully consumed but its end is still waiting for the loop. A stop() in that gap
  // wins over the pending report.
  channel->stop();
  loop.advanceTo(1000);
  EXPECT_EQ(ends, 0);
}

TEST_F(MixerTest, StopAllSilencesEveryChannelWithoutEnds) {
  int ends = 0;
  auto first = pulledMixer->play(constantSound(0.2f, 100));
  auto second = pulledMixer->play(constantSound(0.3f, 200));
  first->onEnd([&] { ++ends; });
  second->onEnd([&] { ++ends; });
  // No handle is kept for this one, so stopAll() has to find it through the mixer itself.
  pulledMixer->play(constantSound(0.4f, 300));
  pull(*pulledMixer, 441);
  pulledMixer->stopAll();
  for (float sample : pull(*pulledMixer, 441)) ASSERT_EQ(sample, 0.0f);
  loop.advanceTo(1000);
  EXPECT_EQ(ends, 0);
  EXPECT_FALSE(first->isPlaying());
  EXPECT_FALSE(second->isPlaying());
  EXPECT_EQ(pulledMixer->channelCount(), 0u);
}

TEST_F(MixerTest, EndCallbackIsSkippedOnceItsOwnerIsGone) {
  int ends = 0;
  auto owner = std::make_shared<Object>();
  mixer->play(constantSound(0.1f, 100))->onEnd([&] { ++ends; }, owner);
  // Releases the test's only reference. The callback must not keep its owner alive, and the
  // channel must still end and leave the mixer.
  owner.reset();
  runFor(500);
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(mixer->channelCount(), 0u);
}

TEST_F(MixerTest, DestroyedMixerLeavesItsChannelsStoppedAndQuiet) {
  int ends = 0;
  auto channel = mixer->play(constantSound(0.1f, 100));
  channel->onEnd([&] { ++ends; });
  runFor(50);
  // The channel handle outlives its mixer. Later calls on it must work without the mixer, and the
  // position stays where it was.
  mixer.reset();
  runFor(500);
  EXPECT_EQ(ends, 0);
  EXPECT_FALSE(channel->isPlaying());
  channel->setVolume(0.5);
  channel->stop();
  EXPECT_NEAR(channel->position(), 50, FRAME_MS);
}

TEST_F(MixerTest, DeviceWithoutOutputPlaysSilentlyAndStillEndsSounds) {
  std::vector<std::string> reports;
  // Must be set before the mixer is built, since the failed open is reported during construction.
  // It is cleared right after, because the lambda refers to a local vector.
  setReporter([&](std::string_view line) { reports.emplace_back(line); });
  auto fallback = std::make_shared<Mixer>(std::make_shared<NoOutputDevice>());
  setReporter(nullptr);
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_TRUE(fallback->device().followsLoopClock());
  double endedAt = -1;
  fallback->play(constantSound(0.1f, 300))->onEnd([&] { endedAt = loop.now(); });
  // This moves the loop and the fixture's silent device, which is not the one in the fallback
  // mixer. The end at 300 can therefore come only from the loop clock.
  runFor(1000);
  EXPECT_DOUBLE_EQ(endedAt, 300);
}

TEST_F(MixerTest, DeviceThreadMixesWhileTheMainThreadChangesChannels) {
  std::atomic<bool> done = false;
  // Stays true as long as no mixed sample leaves the range -1 to 1. Two channels of 0.6 at full
  // volume would already add up to 1.2.
  std::atomic<bool> clipped = true;
  std::thread device([&] {
    while (!done) {
      for (float sample : pull(*pulledMixer, 256))
        if (sample < -1 || sample > 1) clipped = false;
    }
  });
  auto sound = constantSound(0.6f, 20);
  std::vector<std::shared_ptr<SoundChannel>> kept;
  // Mixes the ways a channel can go while the other thread is mixing: stopped by hand, stopped
  // with all others, ended by itself, with its handle kept or dropped.
  for (int i = 0; i < 400; ++i) {
    auto channel = pulledMixer->play(sound, i % 10, 0.9);
    channel->setVolume((i % 7) / 6.0);
    (void)channel->position();
    if (i % 3 == 0) channel->stop();
    if (i % 5 == 0) kept.push_back(channel);
    if (i % 50 == 0) pulledMixer->stopAll();
    // 5 ms per round lets the loop process ends between the calls; the 20 ms sounds last only a
    // few rounds.
    loop.advanceTo(loop.now() + 5);
  }
  // Has to come before join(), since the device thread loops until it sees the flag.
  done = true;
  device.join();
  EXPECT_TRUE(clipped);
}

}  // namespace
}  // namespace platform
