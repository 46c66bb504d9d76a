#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace platform {

/** A display object with ordered children (the first is drawn first, at the bottom) and a drawing
 *  of its own beneath them. Adding and removing send "added"/"removed" (bubbling) to the child and
 *  "addedToStage"/"removedFromStage" to the child and every descendant, parents first. */
class Container : public DisplayObject {
 public:
  Container();
  ~Container() override;

  /** Adds on top; a child of another container is taken from it first. Returns the child. */
  DisplayObjectPtr addChild(DisplayObjectPtr child);
  /** Inserts at the index (0 is the bottom); throws std::out_of_range past numChildren. */
  DisplayObjectPtr addChildAt(DisplayObjectPtr child, int index);
  /** Removes a child; throws std::invalid_argument when it is not a child of this container. */
  DisplayObjectPtr removeChild(const DisplayObject* child);
  DisplayObjectPtr removeChildAt(int index);
  void removeChildren();

  int numChildren() const { return static_cast<int>(_children.size()); }
  /** The child at the index; throws std::out_of_range. */
  const DisplayObjectPtr& getChildAt(int index) const;
  /** The index of a child, or -1. */
  int getChildIndex(const DisplayObject* child) const;
  void setChildIndex(const DisplayObject* child, int index);
  void swapChildren(const DisplayObject* a, const DisplayObject* b);
  /** The first child of that name in child order, or null. */
  DisplayObjectPtr getChildByName(std::string_view name) const;
  /** Whether the object is this container or lies anywhere below it. */
  bool contains(const DisplayObject* object) const;
  const std::vector<DisplayObjectPtr>& children() const { return _children; }

  /** Whether the children receive pointer events; when false the container takes their hits. */
  bool mouseChildren() const { return _mouseChildren; }
  void setMouseChildren(bool v) { _mouseChildren = v; }
  bool isInteractive() const override { return true; }

  Graphics& graphics() { return _graphics; }
  const Graphics& graphics() const { return _graphics; }

  Rectangle contentBounds() const override { return _graphics.bounds(); }
  bool hitsContent(Point local) const override { return _graphics.hitTest(local); }

 protected:
  Rectangle childrenBounds(const Matrix& toSpace) const override;
  /** Counts every change of the child list (insertions, removals, moves), so that code that
   *  walks it in steps can tell whether something else changed it in between. */
  std::uint64_t childListChanges() const { return _childListChanges; }
  /** Called after a child was inserted (events sent) and before one is removed. */
  virtual void childAdded(DisplayObject&) {}
  virtual void childRemoving(DisplayObject&) {}

 private:
  void sendAdded(const DisplayObjectPtr& child);
  void sendRemoved(const DisplayObjectPtr& child);

  std::vector<DisplayObjectPtr> _children;
  std::uint64_t _childListChanges = 0;
  Graphics _graphics;
  bool _mouseChildren = true;
};

using ContainerPtr = std::shared_ptr<Container>;

/** Sends an event to the object and every descendant, parents first (not bubbling). */
void broadcastToSubtree(const DisplayObjectPtr& object, const char* type);

}  // namespace platform
