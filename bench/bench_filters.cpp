// Filters on a 200 x 200 object: drawing a frame that reuses the kept filtered picture, and one
// that computes it afresh because the object changed.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/filters/BevelFilter.h"
#include "platform/display/filters/ColorMatrixFilter.h"
#include "platform/display/filters/DropShadowFilter.h"
#include "platform/display/filters/GlowFilter.h"
#include "platform/render/Renderer.h"

namespace {

using namespace platform;

// Each call makes a new immutable filter, so no two scenes share one. The glow scenes differ only
// in quality and scale; the blur stays 12 x 12.
FilterPtr glow(int quality = 1) {
  return std::make_shared<const GlowFilter>(
      GlowFilter::Settings{.color = 0x0033FF, .blurX = 12, .blurY = 12, .quality = quality});
}

/** A 400 x 400 stage with one rounded 200 x 200 shape in its middle, drawn at `scale`. */
struct Scene {
  // The scale enlarges only the renderer's surface: the stage and the shape keep their 400-unit
  // coordinates, so a scale of 2 draws the same scene on 800 x 800 pixels. The stage and the shape
  // already exist when this body runs, made by their member initialisers.
  explicit Scene(std::vector<FilterPtr> filters, double scale = 1) : renderer(int(400 * scale), int(400 * scale)) {
    stage->setSize(400, 400);
    shape->graphics().beginFill(0xFFCC00);
    // Spans 100 to 300 on both axes, leaving 100 units on every side, ample room for the glow's
    // blur of 12 before the stage's edge.
    shape->graphics().drawRoundRect(100, 100, 200, 200, 40, 40);
    shape->graphics().endFill();
    shape->setFilters(std::move(filters));
    stage->addChild(shape);
    renderer.render(*stage);
    renderer.render(*stage);  // the drawing's own picture is kept from the second frame on
  }
  std::shared_ptr<Stage> stage = std::make_shared<Stage>(400, 400);
  std::shared_ptr<Shape> shape = std::make_shared<Shape>();
  Renderer renderer;
};

// The timed loop all the benchmarks here share. With `change` set, the shape is invalidated before
// each render, inside the timing, so the filtered picture kept from the frame before cannot be
// used. Without it, render() still draws a frame, from the picture kept since the scene was set
// up.
void frames(benchmark::State& state, Scene& scene, bool change) {
  for (auto _ : state) {
    if (change) scene.shape->invalidate();
    scene.renderer.render(*scene.stage);
    benchmark::DoNotOptimize(scene.renderer.surface().data());
  }
}

// The baseline: the shape changes on every frame but has no filter, so the extra time of a
// recomputed case over this one is the filter's cost.
void BM_NoFilterFrame(benchmark::State& state) {
  Scene scene({});
  frames(state, scene, true);
}
void BM_GlowCached(benchmark::State& state) {
  Scene scene({glow()});
  frames(state, scene, false);
}
void BM_GlowRecomputed(benchmark::State& state) {
  Scene scene({glow()});
  frames(state, scene, true);
}
void BM_GlowQuality3Recomputed(benchmark::State& state) {
  Scene scene({glow(3)});
  frames(state, scene, true);
}
// Four times the pixels of BM_GlowRecomputed: 800 x 800 against 400 x 400.
void BM_GlowRecomputedAtTwiceTheWindowSize(benchmark::State& state) {
  Scene scene({glow()}, 2);
  frames(state, scene, true);
}
void BM_DropShadowRecomputed(benchmark::State& state) {
  Scene scene({std::make_shared<const DropShadowFilter>()});
  frames(state, scene, true);
}
void BM_BevelRecomputed(benchmark::State& state) {
  Scene scene({std::make_shared<const BevelFilter>()});
  frames(state, scene, true);
}
void BM_GreyscaleRecomputed(benchmark::State& state) {
  Scene scene({std::make_shared<const ColorMatrixFilter>(ColorMatrixFilter::greyscale())});
  frames(state, scene, true);
}

// Runs each benchmark nine times and reports only the aggregates, such as the median and the
// deviation, not the single runs.
#define FILTER_BENCHMARK(name) \
  BENCHMARK(name)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true)

FILTER_BENCHMARK(BM_NoFilterFrame);
FILTER_BENCHMARK(BM_GlowCached);
FILTER_BENCHMARK(BM_GlowRecomputed);
FILTER_BENCHMARK(BM_GlowQuality3Recomputed);
FILTER_BENCHMARK(BM_GlowRecomputedAtTwiceTheWindowSize);
FILTER_BENCHMARK(BM_DropShadowRecomputed);
FILTER_BENCHMARK(BM_BevelRecomputed);
FILTER_BENCHMARK(BM_GreyscaleRecomputed);

}  // namespace
