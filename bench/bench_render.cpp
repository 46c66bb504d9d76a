// Drawing and building a full page: our renderer against librsvg on the same document.
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <librsvg/rsvg.h>

#include "bench/PageFixture.h"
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

void BM_RenderPageUnchanged(benchmark::State& state) {
  Scene scene;
  Renderer renderer(1024, 768);
  renderer.render(*scene.stage);
  for (auto _ : state) benchmark::DoNotOptimize(renderer.renderIfNeeded(*scene.stage));
}
BENCHMARK(BM_RenderPageUnchanged);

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
