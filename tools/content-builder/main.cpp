// tavrin-content CONTENT_DIR OUTPUT_DIR: validates the content tree and, when it is valid, makes
// OUTPUT_DIR an exact copy of it. Problems go to standard error as "file:line: message" lines and
// fail the step.
#include <cstdio>
#include <string_view>

#include "platform/base/Diagnostics.h"
#include "tools/content-builder/ContentBuilder.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: tavrin-content CONTENT_DIR OUTPUT_DIR\n");
    return 2;
  }
  // The parser reports what it finds as it goes; the builder hands the same lines back, once.
  platform::setReporter([](std::string_view) {});

  tavrin::content::ContentBuilder builder(argv[1], argv[2]);
  bool written = builder.run();
  for (const auto& message : builder.messages()) std::fprintf(stderr, "%s\n", message.c_str());
  if (!written) {
    std::fprintf(stderr, "tavrin-content: %s is not valid content; %s was left as it was\n", argv[1], argv[2]);
    return 1;
  }
  return 0;
}
