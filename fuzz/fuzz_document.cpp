// libFuzzer entry point for the module document loader: any bytes must parse and build into a
// display tree without a crash, a hang or unbounded memory, as the root moves through its frames.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/base/Diagnostics.h"
#include "platform/display/TimelineClip.h"
#include "platform/doc/Document.h"
#include "platform/loader/ModuleDocument.h"
#include "platform/reflect/ClassSpace.h"
#include "platform/time/Loop.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    platform::setReporter([](std::string_view) {});
    // Classes a document may name, so that classed symbols, uses and groups are built too.
    auto app = platform::ClassSpace::application();
    app->define<platform::TimelineClip>("fuzz.Clip");
    app->define<platform::Container>("fuzz.Group");
    return true;
  }();
  (void)ready;
  auto document = platform::doc::parseDocument(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.svg");
  auto module = platform::loader::ModuleDocument::build(std::move(document), nullptr);
  auto root = module->createRoot();
  if (auto clip = std::dynamic_pointer_cast<platform::TimelineClip>(root)) {
    // The first frames one by one, the last, then back through frame 1.
    for (int frame = 2; frame <= std::min(clip->totalFrames(), 8); ++frame) clip->gotoAndStop(frame);
    clip->gotoAndStop(clip->totalFrames());
    clip->gotoAndStop(1);
  }
  platform::TimelineClip::flushFrameScripts();
  // Pictures are never read: the requests they posted are dropped.
  platform::Loop::main().reset();
  return 0;
}
