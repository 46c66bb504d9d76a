// Drawing and building a full page: our renderer against librsvg on the same document.
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "bench/PageFixture.h"
#include "platform/display/Container.h"
#include "platform/display/Stage.h"
#include "platform/loader/ModuleDocument.h"
#include "platform/render/Renderer.h"

namespace {

using namespace platform;

const std::string& page() {
  static const std::string document = bench::makePageDocument(300);
  return document;
}

void BM_ParseAndBuildPage(benchmark::State& state) {
  for (auto _ : state) {
    auto module = loader::ModuleDocument::build(doc::parseDocument(page(), "page.svg"), nullptr);
    auto root = module->createRoot();
    benchmark::DoNotOptimize(root);
  }
}
BENCHMARK(BM_ParseAndBuildPage)->Unit(benchmark::kMillisecond);

struct Scene {
  std::shared_ptr<Stage> stage = std::make_shared<Stage>(1024, 768);
  std::shared_ptr<loader::ModuleDocument> module =
      loader::ModuleDocument::build(doc::parseDocument(page(), "page.svg"), nullptr);
  Scene() { stage->addChild(module->createRoot()); }
};

// A frame after something on the page changed: the whole frame is drawn again, the unchanged
// drawings from their kept pictures.
void BM_RenderPageFull(benchmark::State& state) {
  Scene scene;
  Renderer renderer(1024, 768);
  auto& first = scene.stage->getChildAt(0);
  for (auto _ : state) {
    first->invalidate();  // something changed: the whole page is drawn again
    renderer.render(*scene.stage);
    benchmark::DoNotOptimize(renderer.surface().data());
  }
}
BENCHMARK(BM_RenderPageFull)->Unit(benchmark::kMillisecond);

// The first frame of a page: nothing drawn before, every path rasterised from its commands.
void BM_RenderPageFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<Scene>();
    auto renderer = std::make_unique<Renderer>(1024, 768);
    state.ResumeTiming();
    renderer->render(*scene->stage);
    benchmark::DoNotOptimize(renderer->surface().data());
    state.PauseTiming();
    renderer.reset();
    scene.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RenderPageFirstFrame)->Unit(benchmark::kMillisecond);

// The first two frames of a page, as when it comes up: nothing drawn before the first; before the
// second something on the page changed, so the whole page is drawn again. Target: both together
// at most 1.1x the first.
void BM_RenderPageFirstTwoFrames(benchmark::State& state) {
  double firstMs = 0, secondMs = 0;
  for (auto _ : state) {
    auto scene = std::make_unique<Scene>();
    auto renderer = std::make_unique<Renderer>(1024, 768);
    auto start = std::chrono::steady_clock::now();
    renderer->render(*scene->stage);
    auto between = std::chrono::steady_clock::now();
    scene->stage->getChildAt(0)->invalidate();
    renderer->render(*scene->stage);
    auto end = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(renderer->surface().data());
    firstMs += std::chrono::duration<double, std::milli>(between - start).count();
    secondMs += std::chrono::duration<double, std::milli>(end - between).count();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  const double runs = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["first_ms"] = firstMs / runs;
  state.counters["second_ms"] = secondMs / runs;
  state.counters["both_x_first"] = firstMs > 0 ? (firstMs + secondMs) / firstMs : 0;
  state.counters["target_x_first"] = 1.1;
}
BENCHMARK(BM_RenderPageFirstTwoFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_RenderPageUnchanged(benchmark::State& state) {
  Scene scene;
  Renderer renderer(1024, 768);
  renderer.render(*scene.stage);
  for (auto _ : state) benchmark::DoNotOptimize(renderer.renderIfNeeded(*scene.stage));
}
BENCHMARK(BM_RenderPageUnchanged);

// A touch zoom over a cached page, a new scale every frame: a cache given the page's transform is
// carried along from its one picture; a plain cache is drawn again at every scale.
void zoomFrames(benchmark::State& state, bool carried) {
  Scene scene;
  auto page = scene.stage->getChildAt(0);
  auto zoom = std::make_shared<Container>();
  scene.stage->removeChild(page.get());
  zoom->addChild(page);
  scene.stage->addChild(zoom);
  if (carried) page->setCacheAsBitmapMatrix(page->concatenatedMatrix());
  page->setCacheAsBitmap(true);
  Renderer renderer(1024, 768);
  renderer.render(*scene.stage);
  int step = 0;
  for (auto _ : state) {
    const double scale = 1 + 0.05 * (++step % 30);
    zoom->setScaleX(scale);
    zoom->setScaleY(scale);
    renderer.render(*scene.stage);
    benchmark::DoNotOptimize(renderer.surface().data());
  }
}
void BM_ZoomCachedPageCarried(benchmark::State& state) { zoomFrames(state, true); }
void BM_ZoomCachedPageDrawnAnew(benchmark::State& state) { zoomFrames(state, false); }
BENCHMARK(BM_ZoomCachedPageCarried)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoomCachedPageDrawnAnew)->Unit(benchmark::kMillisecond);

void BM_RenderPageLibrsvg(benchmark::State& state) {
  GError* error = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(page().data()), page().size(), &error);
  if (!handle) {
    state.SkipWithError("librsvg could not read the page");
    return;
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1024, 768);
  RsvgRectangle viewport{0, 0, 1024, 768};
  for (auto _ : state) {
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    rsvg_handle_render_document(handle, cr, &viewport, nullptr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
  }
  cairo_surface_destroy(surface);
  g_object_unref(handle);
}
BENCHMARK(BM_RenderPageLibrsvg)->Unit(benchmark::kMillisecond);

}  // namespace
