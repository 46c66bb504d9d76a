// Tracing a letter: one pointer move over a stroke of a 1024 x 768 letter page (the search along
// the chain, the paint drawn again and the next frame rendered), and one tick of the paint running
// back, likewise with its frame. The page is the letter B of the tracing scripts, its first stroke
// armed and pressed at its start.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/containers/activities/interactivetrace/TraceObjectsController.h"
#include "platform/base/Diagnostics.h"
#include "platform/display/Stage.h"
#include "platform/loader/ModuleDocument.h"
#include "platform/reflect/ClassSpace.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "tests/support/ApplicationReset.h"
#include "tests/support/TracingSetup.h"

namespace {

namespace fs = std::filesystem;
using namespace platform;

fs::path source(const std::string& relative) { return fs::path(TAVRIN_SOURCE_DIR) / relative; }

/** The letter page on a runtime's stage, drawn once, its first stroke pressed at its start. */
struct LetterPage {
  LetterPage() {
    platform::setReporter([](std::string_view) {});
    tavrin::testing::resetApplicationState();
    artwork = tavrin::testing::setUpTracing(TAVRIN_SOURCE_DIR);
    runtime.reset();
    document = loader::ModuleDocument::load(source("tests/e2e-components/data/tracing/Un1Ac1.svg"), nullptr);
    page = std::dynamic_pointer_cast<Container>(document->createSymbol("Page1__Un1Ac1"));
    runtime.stage()->addChild(page);
    step(700);  // the start marker is in
    for (const auto& child : page->children()) {
      if (auto controller = std::dynamic_pointer_cast<tavrin::TraceObjectsController>(child)) {
        stroke = controller->objects().front()->segments().front();
      }
    }
    renderer.render(*runtime.stage());
    press();
  }
  ~LetterPage() {
    page->removeChildren();
    runtime.stage()->removeChildren();
    tavrin::testing::resetApplicationState();
    artwork.reset();
    ClassSpace::resetForTests();
    platform::setReporter({});
  }

  void step(double ms) { runtime.step(runtime.now() + ms); }
  void press() {
    const auto& start = stroke->spots().front();
    runtime.pointerDown(start.x, start.y + 5);
  }
  /** The frame the next stage frame draws. */
  void drawFrame() {
    step(1000.0 / 24);
    renderer.render(*runtime.stage());
    benchmark::DoNotOptimize(renderer.surface().data());
  }

  Runtime runtime;
  Renderer renderer{1024, 768};
  std::shared_ptr<loader::ModuleDocument> artwork;
  std::shared_ptr<loader::ModuleDocument> document;
  std::shared_ptr<Container> page;
  std::shared_ptr<tavrin::TraceObjectSegment> stroke;
};

// The pointer goes down the stem and back up again, 6 points a move, never reaching its last
// spots: every move searches, draws the paint again, and the frame after it is rendered.
void BM_TracePointerMove(benchmark::State& state) {
  LetterPage letter;
  const auto& spots = letter.stroke->spots();
  const double top = spots.front().y, bottom = spots[spots.size() - 6].y, x = spots.front().x;
  double y = top, dy = 6;
  for (auto _ : state) {
    y += dy;
    if (y > bottom || y < top) dy = -dy, y += 2 * dy;
    letter.runtime.pointerMove(x, y);
    letter.drawFrame();
  }
  state.counters["spots"] = static_cast<double>(spots.size());
  if (!letter.stroke->painter()->isDrawing()) state.SkipWithError("the stroke stopped drawing");
}
BENCHMARK(BM_TracePointerMove)->Unit(benchmark::kMillisecond);

// One tick of the paint running back from the far end of the stem, and the frame after it.
void BM_TraceRetractionTick(benchmark::State& state) {
  LetterPage letter;
  const auto& spots = letter.stroke->spots();
  auto& painter = *letter.stroke->painter();
  for (auto _ : state) {
    if (!painter.isRetracting() || painter.activeSpotIndex() < 4) {
      state.PauseTiming();
      letter.stroke->initDrawing();
      painter.pointerMovedTo(spots[spots.size() - 5]);
      letter.stroke->cancelInteraction();
      letter.renderer.render(*letter.runtime.stage());
      state.ResumeTiming();
    }
    letter.step(tavrin::TraceObjectPainter::RETRACT_MS);
    letter.renderer.render(*letter.runtime.stage());
    benchmark::DoNotOptimize(letter.renderer.surface().data());
  }
}
BENCHMARK(BM_TraceRetractionTick)->Unit(benchmark::kMillisecond);

}  // namespace
