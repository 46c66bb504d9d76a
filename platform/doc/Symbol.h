#pragma once

#include <string>
#include <vector>

#include "platform/doc/Attributes.h"
#include "platform/doc/Element.h"

namespace platform::doc {

/** A kind of the document (or the root): its settings and its content, frame by frame. */
struct Symbol {
  std::string id;
  /** tv:class: the class the symbol is created as; empty for none. */
  std::string className;
  /** Every other tv: attribute by local name, in document order. */
  Attributes tv;
  bool isTimeline = false;
  /** The highest frame mentioned, at least 1. */
  int totalFrames = 1;
  /** In document order; each element carries the frames it lives on. */
  std::vector<Element> children;
  int line = 0;

  /** The children present on a frame, in depth order (bottom first). */
  std::vector<const Element*> childrenOn(int frame) const {
    std::vector<const Element*> result;
    for (auto& child : children) {
      if (child.livesOn(frame)) result.push_back(&child);
    }
    return result;
  }

  friend bool operator==(const Symbol&, const Symbol&) = default;
};

}  // namespace platform::doc
