#pragma once

#include <memory>
#include <vector>

#include "platform/display/TimelineClip.h"

namespace tavrin {

/** The copies of an answer's content: a copy given back is handed out again before a new one is
 *  made, the last given back first. A new copy is a new instance of the content's own class, made
 *  afresh from its drawing. */
class ClonePool {
 public:
  explicit ClonePool(std::shared_ptr<platform::TimelineClip> prototype);

  /** A copy on frame 1, off the display when new. */
  std::shared_ptr<platform::TimelineClip> getClone();
  /** Back on frame 1 and off the display, kept for the next getClone. */
  void returnClone(const std::shared_ptr<platform::TimelineClip>& clone);

  std::size_t available() const { return _returned.size(); }

 private:
  std::shared_ptr<platform::TimelineClip> _prototype;
  std::vector<std::shared_ptr<platform::TimelineClip>> _returned;
};

}  // namespace tavrin
