/*
 * Tests streams, whose samples are pushed by a producer while the mixer takes them out. Frames
 * carry consecutive numbers as sample values, so a pull shows directly which frames were heard,
 * dropped or replaced by silence. A push goes into a queue of fixed size, and mixing under the
 * device lock empties it in order. Further tests cover how a stream ends: by stop(), with the last
 * copy of its sink, or with the mixer.
 */
#include "platform/sound/StreamChannel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/sound/Mixer.h"
#include "platform/sound/SilentAudioDevice.h"
#include "platform/time/Loop.h"

namespace platform {
namespace {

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

/** Units of the samples these tests count in: 0.0001. */
constexpr double UNIT = 10000;

/** Frames whose left and right samples are both first, first + 1, ... units. */
std::vector<float> counting(int first, int frames) {
  std::vector<float> samples;
  // Frame number n becomes the sample n / 10000, so 10000 units are full scale and larger sums are
  // clipped.
  for (int i = 0; i < frames; ++i) samples.insert(samples.end(), 2, float((first + i) / UNIT));
  return samples;
}

void push(StreamChannel& stream, const std::vector<float>& samples) {
  // The stream counts frames, not samples, hence the division by two.
  stream.push(samples.data(), int(samples.size() / 2));
}

/** The left samples of `frames` mixed frames, in units. */
std::vector<int> pullLeft(Mixer& mixer, std::size_t frames) {
  // A value no mix can produce, so frames that were not written stand out as 990000 units.
  std::vector<float> out(frames * 2, 99.0f);
  mixer.device().lock();
  mixer.mix(out);
  mixer.device().unlock();
  std::vector<int> left;
  // Rounds instead of truncating, because a number such as 3 may come back from float as slightly
  // less and would turn into 2.
  for (std::size_t i = 0; i < frames; ++i) left.push_back(int(std::lround(out[2 * i] * UNIT)));
  return left;
}

class StreamChannelTest : public ::testing::Test {
 protected:
  // The main loop is shared between tests, so each one starts and leaves it reset.
  void SetUp() override { Loop::main().reset(); }
  void TearDown() override { Loop::main().reset(); }

  std::shared_ptr<PulledDevice> device = std::make_shared<PulledDevice>();
  std::shared_ptr<Mixer> mixer = std::make_shared<Mixer>(device);
};

TEST_F(StreamChannelTest, PushedFramesComeOutOfMixInOrderAcrossTheWrap) {
  auto stream = mixer->openStream(1, 8);
  push(*stream, counting(1, 5));
  EXPECT_EQ(pullLeft(*mixer, 3), (std::vector<int>{1, 2, 3}));
  push(*stream, counting(6, 6));  // runs past the end of the ring and on at its start
  // Frames 4 and 5 were left over and six more came in, which fills the queue of 8 exactly without
  // a drop.
  EXPECT_EQ(stream->queuedFrames(), 8u);
  EXPECT_EQ(pullLeft(*mixer, 5), (std::vector<int>{4, 5, 6, 7, 8}));
  push(*stream, counting(12, 2));
  EXPECT_EQ(pullLeft(*mixer, 5), (std::vector<int>{9, 10, 11, 12, 13}));
  EXPECT_EQ(stream->droppedFrames(), 0u);
}

TEST_F(StreamChannelTest, QueueRunDryGivesSilenceAfterTheLastFrame) {
  auto stream = mixer->openStream(1, 8);
  push(*stream, counting(1, 2));
  EXPECT_EQ(pullLeft(*mixer, 4), (std::vector<int>{1, 2, 0, 0}));
  // Running dry does not end the stream. The next push is heard from its first frame, with none
  // skipped to make up for the silence.
  push(*stream, counting(3, 1));
  EXPECT_EQ(pullLeft(*mixer, 2), (std::vector<int>{3, 0}));
}

struct OverflowCase {
  // Becomes the end of the test's name, where googletest accepts only letters, digits and
  // underscores.
  const char* name;
  std::vector<int> pushes;  // frame counts, numbered on from 1
  // Five frames are pulled from a queue of four, so the closing 0 shows that nothing beyond the
  // capacity was kept.
  std::vector<int> heard;
  // Frames pushed minus the four that fit: one push of 10 drops 6 and leaves 7 to 10.
  std::uint64_t dropped;
};

class StreamChannelOverflow : public StreamChannelTest, public ::testing::WithParamInterface<OverflowCase> {};

TEST_P(StreamChannelOverflow, FullQueueDropsTheOldestFramesWithoutBlocking) {
  auto stream = mixer->openStream(1, 4);
  // Numbering runs on across the pushes, so the frames heard tell which ones were lost.
  int next = 1;
  for (int frames : GetParam().pushes) {
    push(*stream, counting(next, frames));
    next += frames;
  }
  EXPECT_EQ(pullLeft(*mixer, 5), GetParam().heard);
  EXPECT_EQ(stream->droppedFrames(), GetParam().dropped);
}

INSTANTIATE_TEST_SUITE_P(
    Pushes, StreamChannelOverflow,
    ::testing::Values(OverflowCase{"FillsExactly", {4}, {1, 2, 3, 4, 0}, 0},
                      OverflowCase{"OneTooMany", {3, 2}, {2, 3, 4, 5, 0}, 1},
                      OverflowCase{"OnePushLargerThanTheQueue", {10}, {7, 8, 9, 10, 0}, 6},
                      OverflowCase{"ManySmallPushes", {1, 1, 1, 1, 1, 1}, {3, 4, 5, 6, 0}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StreamChannelTest, StopSilencesAtOnceAndLeavesTheMixer) {
  auto stream = mixer->openStream(1, 8);
  push(*stream, counting(1, 6));
  EXPECT_EQ(mixer->streamCount(), 1u);
  stream->stop();
  EXPECT_FALSE(stream->isPlaying());
  EXPECT_EQ(mixer->streamCount(), 0u);
  // The six queued frames are discarded with the stop, not played out.
  EXPECT_EQ(pullLeft(*mixer, 4), (std::vector<int>{0, 0, 0, 0}));
  // A producer may still push after the stop; the frames are ignored and do not pile up in the
  // queue.
  push(*stream, counting(1, 2));
  EXPECT_EQ(stream->queuedFrames(), 0u);
  EXPECT_EQ(pullLeft(*mixer, 2), (std::vector<int>{0, 0}));
  stream->stop();  // harmless twice
}

TEST_F(StreamChannelTest, VolumeIsClampedAndScalesTheFramesFromTheNextMix) {
  auto stream = mixer->openStream(0.5, 8);
  push(*stream, counting(40, 4));
  // Frames 40 and 41 at half volume are 20 and 20.5, and the second rounds to 21.
  EXPECT_EQ(pullLeft(*mixer, 2), (std::vector<int>{20, 21}));
  // Frames already queued follow the new volume, since it is applied while mixing and not while
  // pushing. 7 is clamped to 1, so frame 42 comes out unchanged.
  stream->setVolume(7);
  EXPECT_DOUBLE_EQ(stream->volume(), 1);
  EXPECT_EQ(pullLeft(*mixer, 1), (std::vector<int>{42}));
  stream->setVolume(-1);
  EXPECT_EQ(pullLeft(*mixer, 1), (std::vector<int>{0}));
}

TEST_F(StreamChannelTest, StreamAddsToSoundChannelsAndTheSumIsClipped) {
  auto stream = mixer->openStream(1, 8);
  // Eight samples are four frames of 5000 units, long enough to sound through the whole pull.
  mixer->play(std::make_shared<const SoundData>(std::vector<float>(8, 0.5f)));
  push(*stream, counting(20, 1));
  push(*stream, counting(9000, 1));
  // 5000 + 20 = 5020, then 5000 + 9000 is clipped to 10000, and the third frame is the sound alone
  // because the stream has run dry.
  EXPECT_EQ(pullLeft(*mixer, 3), (std::vector<int>{5020, 10000, 5000}));
}

TEST_F(StreamChannelTest, StopAllLeavesStreamsToTheirProducers) {
  auto stream = mixer->openStream(1, 8);
  push(*stream, counting(1, 2));
  // Stops sounds only; frames already queued in a stream stay and are still heard.
  mixer->stopAll();
  EXPECT_TRUE(stream->isPlaying());
  EXPECT_EQ(pullLeft(*mixer, 2), (std::vector<int>{1, 2}));
}

TEST_F(StreamChannelTest, SinkStopsTheStreamOnceItsLastCopyIsGone) {
  auto stream = mixer->openStream(1, 8);
  auto sink = stream->sink();
  {
    // Copies share one stream. The end of this scope must not stop it while the original sink
    // remains.
    auto copy = sink;
    // The temporary vector lives until the end of this statement, so its pointer is valid for the
    // call.
    copy(counting(1, 2).data(), 2);
  }
  EXPECT_TRUE(stream->isPlaying());
  EXPECT_EQ(stream->queuedFrames(), 2u);
  sink = nullptr;
  EXPECT_FALSE(stream->isPlaying());
  EXPECT_EQ(mixer->streamCount(), 0u);
}

TEST_F(StreamChannelTest, DroppedHandleKeepsTheStreamInTheMixer) {
  // The handle returned by openStream() is gone after this statement. The stream has to go on with
  // just the mixer and the sink.
  auto sink = mixer->openStream(1, 8)->sink();
  sink(counting(5, 2).data(), 2);
  EXPECT_EQ(mixer->streamCount(), 1u);
  EXPECT_EQ(pullLeft(*mixer, 2), (std::vector<int>{5, 6}));
}

TEST_F(StreamChannelTest, DestroyedMixerLeavesTheStreamStoppedAndTheSinkHarmless) {
  auto stream = mixer->openStream(1, 8);
  auto sink = stream->sink();
  mixer.reset();
  EXPECT_FALSE(stream->isPlaying());
  // A producer may not know that the mixer is gone, so its call must be accepted and queue
  // nothing.
  sink(counting(1, 2).data(), 2);
  EXPECT_EQ(stream->queuedFrames(), 0u);
  // Letting go of the last sink would normally stop the stream, and must also work when no mixer
  // is left.
  sink = nullptr;
}

TEST_F(StreamChannelTest, SilentDeviceTakesTheFramesAtTheVirtualRate) {
  auto silent = std::make_shared<SilentAudioDevice>();
  auto silentMixer = std::make_shared<Mixer>(silent);
  // The queue holds exactly one second, so the push below fills it without a drop.
  auto stream = silentMixer->openStream(1, SoundData::RATE);
  std::vector<float> second(SoundData::RATE * 2, 0.25f);
  stream->push(second.data(), SoundData::RATE);
  silent->advance(250);
  // 250 ms take exactly 11025 of the 44100 frames and leave 33075.
  EXPECT_EQ(stream->queuedFrames(), std::size_t(SoundData::RATE * 3 / 4));
  for (int i = 0; i < 30; ++i) silent->advance(1000.0 / 24);  // 1.25 s in frame-sized steps
  EXPECT_EQ(stream->queuedFrames(), 0u);
}

TEST_F(StreamChannelTest, DeviceThreadMixesInOrderWhileTheMainThreadPushes) {
  // Small on purpose next to the 4000 frames pushed without pause, so the queue can overflow and
  // run dry while both threads work.
  auto stream = mixer->openStream(1, 64);
  std::atomic<bool> done = false;
  // Touched by the device thread alone until join(), and by the main thread only after it, so it
  // needs no lock.
  std::vector<int> heard;
  std::thread deviceThread([&] {
    while (!done) {
      for (int value : pullLeft(*mixer, 16)) {
        // Zeros are the silence of a dry queue. Numbering starts at 1, so no pushed frame is lost
        // by skipping them.
        if (value != 0) heard.push_back(value);
      }
    }
  });
  for (int first = 1; first <= 4000; first += 10) push(*stream, counting(first, 10));
  done = true;
  deviceThread.join();
  // 64 frames are the full capacity, so this takes whatever the device thread had not yet pulled.
  for (int value : pullLeft(*mixer, 64)) {
    if (value != 0) heard.push_back(value);
  }
  // Frames may be dropped when the device falls behind, but what is heard is never out of order.
  ASSERT_FALSE(heard.empty());
  for (std::size_t i = 1; i < heard.size(); ++i) ASSERT_LT(heard[i - 1], heard[i]) << "at " << i;
  // Overflow drops the oldest frames, so the newest one must always get through.
  EXPECT_EQ(heard.back(), 4000);
}

}  // namespace
}  // namespace platform
