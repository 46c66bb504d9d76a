/*
 * Wraps a snippet of SVG in a fixed 1024 by 768 root, parses it, and gives tests lookups over the
 * result. Problems can be checked in two places: the parsed document carries its own diagnostics,
 * while lines sent to the platform reporter during a test gather in the fixture. The lookups
 * return pointers into the document, so the document must outlive them.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Diagnostics.h"
#include "platform/doc/Document.h"

namespace platform::doc::testing {

/** Parses small documents, capturing what the parser reports. */
class DocumentFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // The lambda holds `this`, so TearDown has to replace the reporter before the fixture is
    // destroyed.
    platform::setReporter([this](std::string_view line) { reported.emplace_back(line); });
  }
  void TearDown() override { platform::setReporter({}); }

  static constexpr const char* kHeader =
      R"svg(<svg xmlns="http://www.w3.org/2000/svg" xmlns:tv="urn:tavrin:module" width="1024" height="768">)svg";

  /** `body` starts on line 2 of "page.svg". */
  static Document parseBody(const std::string& body) {
    return parseDocument(std::string(kHeader) + "\n" + body + "\n</svg>\n", "page.svg");
  }

  /** The first element of that id anywhere in the document, or null. */
  static const Element* find(const Document& document, std::string_view id) {
    if (auto* element = find(document.root.children, id)) return element;
    // Symbols are searched after the root, so an id found under the root wins over the same id
    // inside a symbol.
    for (auto& [name, symbol] : document.symbols) {
      if (auto* element = find(symbol.children, id)) return element;
    }
    return nullptr;
  }
  static const Element* find(const std::vector<Element>& elements, std::string_view id) {
    for (auto& element : elements) {
      if (element.id == id) return &element;
      // Depth first: an element is tested before its children, and its children before its next
      // sibling.
      if (auto* inner = find(element.children, id)) return inner;
    }
    return nullptr;
  }

  static ::testing::AssertionResult hasDiagnostic(const Document& document, int line, std::string_view fragment) {
    for (auto& diagnostic : document.diagnostics) {
      if (diagnostic.line == line && diagnostic.message.find(fragment) != std::string::npos) {
        return ::testing::AssertionSuccess();
      }
    }
    auto failure = ::testing::AssertionFailure() << "no diagnostic on line " << line << " with \"" << fragment
                                                 << "\"; got:";
    for (auto& diagnostic : document.diagnostics) failure << "\n  " << diagnostic.toString();
    return failure;
  }

  std::vector<std::string> reported;
};

}  // namespace platform::doc::testing
