// Building module documents into display trees.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/display/Shape.h"
#include "platform/display/TimelineClip.h"
#include "platform/doc/Document.h"
#include "platform/loader/ModuleDocument.h"

namespace {

using namespace platform;

// A root whose one frame holds `count` small shapes placed directly on it.
std::string flatFrame(int count) {
  std::string text = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="1024" height="768">)svg";
  for (int i = 0; i < count; ++i) {
    text += "<rect x=\"" + std::to_string(i % 1000) + "\" y=\"" + std::to_string(i / 1000) +
            "\" width=\"4\" height=\"4\" fill=\"#4F9BDB\"/>\n";
  }
  return text + "</svg>";
}

// Building the frame alone: the document is parsed once, outside the timing.
void BM_BuildFrameOfManyElements(benchmark::State& state) {
  auto module = loader::ModuleDocument::build(doc::parseDocument(flatFrame(int(state.range(0))), "flat.svg"), nullptr);
  for (auto _ : state) {
    auto root = module->createRoot();
    benchmark::DoNotOptimize(root);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BuildFrameOfManyElements)->Arg(1000)->Arg(4000)->Arg(10000)->Unit(benchmark::kMillisecond);

// A playing clip whose `count` elements stay on every frame: each new frame brings nothing to place.
void BM_FrameOfAClipWhoseElementsStay(benchmark::State& state) {
  constexpr int kFrames = 1000;
  auto timeline = std::make_shared<Timeline>();
  timeline->totalFrames = kFrames;
  for (int i = 0; i < state.range(0); ++i) {
    timeline->elements.push_back({1, kFrames, {}, [] { return std::make_shared<Shape>(); }});
  }
  auto clip = std::make_shared<TimelineClip>();
  clip->setTimeline(timeline);
  int frame = 1;
  for (auto _ : state) {
    frame = frame % kFrames + 1;
    clip->gotoAndStop(frame);
  }
  TimelineClip::flushFrameScripts();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameOfAClipWhoseElementsStay)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
