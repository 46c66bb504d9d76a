// libFuzzer entry point for the module document parser: any bytes must parse without a crash, a
// hang or unbounded memory, and give a model that is safe to build from.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/base/Diagnostics.h"
#include "platform/doc/Document.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    platform::setReporter([](std::string_view) {});
    return true;
  }();
  (void)quiet;
  auto document = platform::doc::parseDocument(
      std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.svg");
  (void)document;
  return 0;
}
