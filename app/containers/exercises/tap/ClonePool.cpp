/*
 * Lends out copies of a prototype clip and keeps returned ones for reuse. Each copy must be given
 * back only once per loan: a second return would store it twice, and getClone could then lend it
 * to two borrowers.
 */
#include "app/containers/exercises/tap/ClonePool.h"

#include <stdexcept>

#include "core/utils/ObjectUtil.h"
#include "platform/display/Container.h"

namespace tavrin {

ClonePool::ClonePool(std::shared_ptr<platform::TimelineClip> prototype) : _prototype(std::move(prototype)) {}

std::shared_ptr<platform::TimelineClip> ClonePool::getClone() {
  std::shared_ptr<platform::TimelineClip> clone;
  if (!_returned.empty()) {
    clone = std::move(_returned.back());
    _returned.pop_back();
  } else {
    clone = std::dynamic_pointer_cast<platform::TimelineClip>(gr::vop::ObjectUtil::cloneMC(*_prototype));
    if (!clone) throw std::logic_error("the copy of an answer's content is not a timeline clip");
  }
  // Needed for new copies, which have not been rewound by returnClone.
  clone->gotoAndStop(1);
  return clone;
}

void ClonePool::returnClone(const std::shared_ptr<platform::TimelineClip>& clone) {
  if (!clone) return;
  clone->gotoAndStop(1);
  if (auto* parent = clone->parent()) parent->removeChild(clone.get());
  _returned.push_back(clone);
}

}  // namespace tavrin
