/*
 * Runs the checker over the source tree and starts the mirror only if nothing was found, gathering
 * the findings of both as messages.
 */
#include "tools/content-builder/ContentBuilder.h"

#include <utility>

#include "tools/content-builder/ContentChecker.h"
#include "tools/content-builder/ContentMirror.h"

namespace tavrin::content {

ContentBuilder::ContentBuilder(std::filesystem::path source, std::filesystem::path target)
    : _source(std::move(source)), _target(std::move(target)) {}

bool ContentBuilder::run() {
  // Without this, a second run would repeat the messages of the first.
  _messages.clear();
  ContentChecker checker;
  checker.checkTree(_source);
  for (const auto& diagnostic : checker.diagnostics()) _messages.push_back(diagnostic.toString());
  if (!checker.passed()) return false;

  ContentMirror mirror(_source, _target);
  bool written = mirror.run();
  _messages.insert(_messages.end(), mirror.errors().begin(), mirror.errors().end());
  return written;
}

}  // namespace tavrin::content
