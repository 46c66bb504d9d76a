/*
 * Maintains an ordered list of shared children together with each child's parent pointer, and
 * sends events around every insertion and removal. Adding detaches the child from its old
 * container, inserts it, sets the parent and then notifies; removing notifies first and detaches
 * afterwards. Listeners run in the middle of these steps and may change the tree, so positions and
 * parents are looked up again after events. Changes to the list also raise a counter that
 * subclasses can read.
 */
#include "platform/display/Container.h"

#include <algorithm>
#include <stdexcept>

#include "platform/display/Stage.h"

namespace platform {

Container::Container() : _graphics(this) {}

// Children may outlive the container through other shared pointers, so their parent pointers are
// cleared here to avoid dangling.
Container::~Container() {
  for (auto& child : _children) child->setParent(nullptr);
}

void broadcastToSubtree(const DisplayObjectPtr& object, const char* type) {
  // Parents first; over a snapshot so listeners may change the tree.
  std::vector<DisplayObjectPtr> order{object};
  // Inserting children right after their parent gives depth-first order: A with children B and C,
  // where B holds D, becomes A, B, D, C. The vector grows during the loop, hence the index instead
  // of an iterator.
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (auto* c = dynamic_cast<Container*>(order[i].get())) {
      order.insert(order.begin() + static_cast<std::ptrdiff_t>(i) + 1, c->children().begin(), c->children().end());
    }
  }
  for (auto& o : order) o->dispatchEvent(Event(type));
}

DisplayObjectPtr Container::addChild(DisplayObjectPtr child) {
  int index = numChildren();
  // Re-adding a child does not lengthen the list, so the top position is one lower: with three
  // children it is 2, not 3.
  if (child && child->parent() == this) --index;
  return addChildAt(std::move(child), index);
}

DisplayObjectPtr Container::addChildAt(DisplayObjectPtr child, int index) {
  if (!child) throw std::invalid_argument("addChildAt: the child is null");
  if (child.get() == this) throw std::invalid_argument("addChildAt: an object cannot be its own child");
  // Allowing this would close a loop of parents, and contains() would then walk it without end.
  if (auto* self = dynamic_cast<Container*>(child.get()); self && self->contains(this)) {
    throw std::invalid_argument("addChildAt: an object cannot be added to its own descendant");
  }
  if (child->parent() == this) {
    if (index < 0 || index >= numChildren()) throw std::out_of_range("addChildAt: index out of range");
    setChildIndex(child.get(), index);
    return child;
  }
  if (index < 0 || index > numChildren()) throw std::out_of_range("addChildAt: index out of range");
  if (auto* old = child->parent()) {
    old->removeChild(child.get());
    // Removal from the old container runs listeners that may have shortened this list since the
    // index was checked.
    index = std::min(index, numChildren());
  }
  _children.insert(_children.begin() + index, child);
  ++_childListChanges;
  // The parent must be set before sendAdded, which compares it with this container to decide
  // whether the stage event is still due.
  child->setParent(this);
  child->invalidate();
  sendAdded(child);
  return child;
}

void Container::sendAdded(const DisplayObjectPtr& child) {
  childAdded(*child);
  child->dispatchEvent(Event(Event::ADDED, true));
  if (child->parent() == this && stage()) broadcastToSubtree(child, Event::ADDED_TO_STAGE);
}

void Container::sendRemoved(const DisplayObjectPtr& child) {
  childRemoving(*child);
  child->dispatchEvent(Event(Event::REMOVED, true));
  // The child is still attached here, so a listener may have moved it away; the stage event is
  // then skipped for this container.
  if (child->parent() == this && stage()) broadcastToSubtree(child, Event::REMOVED_FROM_STAGE);
}

DisplayObjectPtr Container::removeChild(const DisplayObject* child) {
  int index = getChildIndex(child);
  if (index < 0) throw std::invalid_argument("removeChild: the object is not a child of this container");
  return removeChildAt(index);
}

DisplayObjectPtr Container::removeChildAt(int index) {
  if (index < 0 || index >= numChildren()) throw std::out_of_range("removeChildAt: index out of range");
  // This copy keeps the child alive once the list drops its own pointer.
  DisplayObjectPtr child = _children[index];
  sendRemoved(child);
  // A listener may already have moved or removed it.
  int now = getChildIndex(child.get());
  if (now >= 0) {
    _children.erase(_children.begin() + now);
    ++_childListChanges;
    child->setParent(nullptr);
    // A hidden child takes nothing away from the picture.
    if (child->visible() || child->isMask()) invalidate();
  }
  return child;
}

void Container::removeChildren() {
  while (!_children.empty()) removeChildAt(0);
}

const DisplayObjectPtr& Container::getChildAt(int index) const {
  if (index < 0 || index >= numChildren()) throw std::out_of_range("getChildAt: index out of range");
  return _children[index];
}

// A linear search by address; null gives -1, since addChildAt admits no null children.
int Container::getChildIndex(const DisplayObject* child) const {
  for (int i = 0; i < numChildren(); ++i) {
    if (_children[i].get() == child) return i;
  }
  return -1;
}

void Container::setChildIndex(const DisplayObject* child, int index) {
  int from = getChildIndex(child);
  if (from < 0) throw std::invalid_argument("setChildIndex: the object is not a child of this container");
  if (index < 0 || index >= numChildren()) throw std::out_of_range("setChildIndex: index out of range");
  if (from == index) return;
  auto keep = _children[from];
  _children.erase(_children.begin() + from);
  // The index is the final position, counted after the erase: moving A to 2 in A, B, C leaves B, C
  // and then gives B, C, A.
  _children.insert(_children.begin() + index, keep);
  ++_childListChanges;
  invalidate();
}

void Container::swapChildren(const DisplayObject* a, const DisplayObject* b) {
  int ia = getChildIndex(a), ib = getChildIndex(b);
  if (ia < 0 || ib < 0) throw std::invalid_argument("swapChildren: not a child of this container");
  std::swap(_children[ia], _children[ib]);
  ++_childListChanges;
  invalidate();
}

DisplayObjectPtr Container::getChildByName(std::string_view name) const {
  for (auto& c : _children) {
    if (c->name() == name) return c;
  }
  return nullptr;
}

bool Container::contains(const DisplayObject* object) const {
  // Climbs from the object towards the root, so the cost follows its depth and not the number of
  // children; null gives false.
  for (const DisplayObject* p = object; p; p = p->parent()) {
    if (p == this) return true;
  }
  return false;
}

Rectangle Container::childrenBounds(const Matrix& toSpace) const {
  Rectangle all;
  bool any = false;
  for (auto& c : _children) {
    if (c->isMask()) continue;
    // The child's own matrix applies first, then the one leading from this container to the target
    // space.
    Matrix m = toSpace * c->localMatrix();
    Rectangle own = c->contentBounds();
    // An empty content box adds nothing itself, but a container without a drawing still
    // contributes its children's boxes below.
    Rectangle r = own.isEmpty() ? Rectangle{} : m.apply(own);
    if (auto* cc = dynamic_cast<const Container*>(c.get())) r = r.united(cc->childrenBounds(m));
    if (r.isEmpty()) continue;
    all = any ? all.united(r) : r;
    any = true;
  }
  return all;
}

}  // namespace platform
