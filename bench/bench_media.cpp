// Media decoding: a two-second mp3, and the intro video at 24 frames per second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/sound/Mp3Decoder.h"
#include "platform/video/VideoStream.h"

namespace {

using namespace platform;

std::vector<std::uint8_t> readAll(const char* relative) {
  // A file that cannot be opened gives an empty vector and no error, as the stream's iterator is
  // then at its end from the start.
  std::ifstream in(std::string(TAVRIN_SOURCE_DIR) + "/" + relative, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void BM_DecodeTwoSecondMp3(benchmark::State& state) {
  // Read before the loop, so the disk is not part of the timing.
  const auto bytes = readAll("tests/sound/data/sine440-mono-22050.mp3");
  Mp3Decoder decoder;
  for (auto _ : state) {
    auto result = decoder.decode(bytes);
    if (!result) state.SkipWithError("the mp3 did not decode");
    benchmark::DoNotOptimize(result.sound);
  }
}
BENCHMARK(BM_DecodeTwoSecondMp3)->Unit(benchmark::kMillisecond);

// The work of one stage frame while the intro plays: decode what the frame needs and show it.
void BM_IntroFrame(benchmark::State& state) {
  VideoStream stream;
  if (stream.open(std::string(TAVRIN_SOURCE_DIR) + "/assets/videos/intro.mp4", 1024, 576) != VideoStatus::Stopped) {
    state.SkipWithError("the intro did not open");
    return;
  }
  // The decoded sound is handed to a sink that drops it, so no audio device is needed.
  stream.setAudioSink([](const float*, int) {});
  const double frame = 1000.0 / 24;
  double now = 0;
  double worst = 0;
  stream.play();
  // Shows the picture at time 0 before the loop, so the start of playback is not timed.
  stream.update(now);
  for (auto _ : state) {
    now += frame;
    // At the end the video is rewound untimed and the clock goes back to 0 with it. With a length
    // of 4100 ms, 98 steps reach 4083.3 ms and the 99th, at 4125 ms, rewinds.
    if (now >= stream.durationMs()) {
      state.PauseTiming();
      stream.seekToStart();
      stream.play();
      now = 0;
      stream.update(now);
      state.ResumeTiming();
      continue;
    }
    auto start = std::chrono::steady_clock::now();
    stream.update(now);
    benchmark::DoNotOptimize(stream.bitmapData());
    // The benchmark's own result is an average, which would hide a single slow frame, so the
    // longest update is kept separately.
    worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["worst_ms"] = worst;
}
// A fixed count, 20 seconds of frames at 24 per second, so the worst frame is always sought over
// the same number of steps.
BENCHMARK(BM_IntroFrame)->Unit(benchmark::kMillisecond)->Iterations(480);

}  // namespace
