#pragma once

// The classes that a tracing page's placeholders create, the component library's artwork, and a
// loaded library of those classes, in a fresh application space: what a test or a benchmark needs
// to show a tracing module's page.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "app/AppRuntimeClasses.h"
#include "app/containers/activities/interactivetrace/InteractiveTraceClasses.h"
#include "app/containers/activities/interactivetrace/TraceObjectSegment.h"
#include "tests/support/ComponentSpace.h"
#include "app/display/DisplayComponentClasses.h"
#include "book/BookClasses.h"
#include "book/library/LibraryManager.h"
#include "core/CoreClasses.h"
#include "platform/display/Shape.h"
#include "platform/loader/ModuleDocument.h"
#include "platform/reflect/ClassSpace.h"
#include "platform/time/Loop.h"

namespace tavrin::testing {

/** Defines the classes and loads the library; returns the artwork document, which links the
 *  library's drawings to the classes while it lives, or null when the library did not load. */
inline std::shared_ptr<platform::loader::ModuleDocument> setUpTracing(const std::filesystem::path& sourceDir) {
  auto& space = freshComponentSpace();
  registerInteractiveTraceClasses(space);
  auto artwork =
      platform::loader::ModuleDocument::load(sourceDir / "library/library.svg", platform::ClassSpace::application());
  bool loaded = false;
  gr::vop::zerva::LibraryManager::loadLibrary((sourceDir / "tests/e2e-components/data/trace-library.svg").string(),
                                              [&loaded] { loaded = true; });
  for (int turn = 0; turn < 10 && !loaded; ++turn) platform::Loop::main().runPosted();
  return loaded ? artwork : nullptr;
}

/** The last point the stroke's paint reaches, or none when it shows nothing. */
inline std::optional<platform::Point> paintEnd(const TraceObjectSegment& stroke) {
  auto paint = stroke.numChildren() > 0 ? std::dynamic_pointer_cast<platform::Shape>(stroke.getChildAt(0)) : nullptr;
  if (!paint) return std::nullopt;
  std::optional<platform::Point> end;
  for (const auto& command : paint->graphics().commands()) {
    if (const auto* line = std::get_if<platform::gfx::LineTo>(&command)) end = platform::Point{line->x, line->y};
  }
  return end;
}

}  // namespace tavrin::testing
