#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/doc/Diagnostic.h"
#include "platform/doc/Gradient.h"
#include "platform/doc/Symbol.h"

namespace platform::doc {

/** A module document, parsed: plain data that never changes after parsing. */
struct Document {
  std::string file;
  /** The root's size in pixels (its viewBox's size when width and height are not given). */
  double width = 0;
  double height = 0;
  /** Empty when the root has no viewBox. */
  Rectangle viewBox;
  /** Maps root content coordinates (the viewBox) to the width x height area. */
  Matrix viewTransform;
  Symbol root;
  /** Whether the bytes held an <svg> root at all; without one (not XML, empty, another root) the
   *  document is empty and its diagnostics say why. */
  bool hasRoot = false;
  std::map<std::string, Symbol, std::less<>> symbols;
  std::map<std::string, Gradient, std::less<>> gradients;
  /** Everything found wrong, in the order found; each was also sent to platform::report(). */
  std::vector<Diagnostic> diagnostics;

  /** The symbol of that id, or null. */
  const Symbol* findSymbol(std::string_view id) const {
    auto it = symbols.find(id);
    return it == symbols.end() ? nullptr : &it->second;
  }
  /** The gradient of that id, or null. */
  const Gradient* findGradient(std::string_view id) const {
    auto it = gradients.find(id);
    return it == gradients.end() ? nullptr : &it->second;
  }
};

/** Parses document bytes. Never throws on bad input: what is wrong becomes a diagnostic and the
 *  rest still loads. */
Document parseDocument(std::string_view bytes, std::string fileName);

/** Reads and parses a file; a file that cannot be read gives an empty document with one diagnostic. */
Document loadDocument(const std::filesystem::path& path);

}  // namespace platform::doc
