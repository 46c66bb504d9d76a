/*
 * Turns host frames and raw input into changes and events on the display tree. The pointer down,
 * move and up calls hit-test first, settle over and out state through updateOver, and only then
 * dispatch their own event. Press and hover state is kept per pointer id in _pointers, whose
 * entries these calls create on demand. They end by flushing frame scripts, so scripts queued by
 * listeners need not wait for the next tick. The stage must be owned by a shared_ptr, because
 * input handling relies on shared_from_this.
 */
#include "platform/display/Stage.h"

#include <algorithm>
#include <vector>

#include "platform/display/HitTest.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TimelineClip.h"
#include "platform/events/KeyboardEvent.h"

namespace platform {

Stage::Stage(double width, double height) : _width(width), _height(height) {}

void Stage::setSize(double width, double height) {
  if (width == _width && height == _height) return;
  _width = width;
  _height = height;
  invalidate();
  dispatchEvent(Event(Event::RESIZE));
}

void Stage::setFrameRate(double fps) { _frameRate = std::clamp(fps, 0.01, 1000.0); }

void Stage::setColor(unsigned rgb) {
  // Only the low 24 bits count, so 0xFF123456 and 0x123456 are the same colour and cause no
  // redraw.
  if ((rgb & 0xFFFFFF) == _color) return;
  _color = rgb & 0xFFFFFF;
  invalidate();
}

namespace {

// Depth first, a clip before its descendants. Weak pointers let a clip die between collection and
// its turn.
void collectPlaying(const DisplayObjectPtr& object, std::vector<std::weak_ptr<Object>>& out) {
  if (auto* clip = dynamic_cast<TimelineClip*>(object.get()); clip && clip->isPlaying()) out.push_back(object);
  if (auto* container = dynamic_cast<Container*>(object.get())) {
    for (auto& child : container->children()) collectPlaying(child, out);
  }
}

}  // namespace

void Stage::tick() {
  // The list is complete before any clip advances: children created by an advance wait for the
  // next tick, and the tree can change without disturbing this walk.
  std::vector<std::weak_ptr<Object>> playing;
  for (auto& child : children()) collectPlaying(child, playing);
  for (auto& weak : playing) {
    // The unchecked cast holds because collectPlaying stores nothing but TimelineClip objects.
    if (auto clip = std::static_pointer_cast<TimelineClip>(std::const_pointer_cast<Object>(weak.lock()))) {
      clip->advance();
    }
  }
  // Scripts queued by the advances are normally still waiting here, but a listener that calls a
  // goto on a clip flushes the whole queue early.
  EventDispatcher::broadcastEnterFrame();
  TimelineClip::flushFrameScripts();
}

std::shared_ptr<DisplayObject> Stage::hitTarget(double x, double y) {
  HitResult r = findTarget(*this, {x, y});
  if (r.target) return std::static_pointer_cast<DisplayObject>(r.target->shared_from_this());
  return std::static_pointer_cast<DisplayObject>(shared_from_this());
}

Cursor Stage::cursorAt(double x, double y) {
  auto target = hitTarget(x, y);
  for (DisplayObject* p = target.get(); p; p = p->parent()) {
    if (p->showsHandCursor()) return Cursor::Hand;
  }
  return Cursor::Arrow;
}

namespace {

// The chain from the object up to the stage, the object first.
std::vector<DisplayObjectPtr> ancestry(const DisplayObjectPtr& object) {
  // Strong pointers keep the whole chain alive while listeners of the events sent along it change
  // the tree.
  std::vector<DisplayObjectPtr> chain;
  for (DisplayObject* p = object.get(); p; p = p->parent()) {
    chain.push_back(std::static_pointer_cast<DisplayObject>(p->shared_from_this()));
  }
  return chain;
}

bool within(const DisplayObjectPtr& object, const std::vector<DisplayObjectPtr>& chain) {
  return std::find(chain.begin(), chain.end(), object) != chain.end();
}

}  // namespace

// Moving from child A to sibling B under parent P sends MOUSE_OUT and ROLL_OUT to A, then
// ROLL_OVER and MOUSE_OVER to B; P is in both chains and gets no roll event of its own.
void Stage::updateOver(PointerState& state, const std::shared_ptr<DisplayObject>& target, double x, double y, int id) {
  auto previous = state.over.lock();
  if (previous == target) return;
  state.over = target;
  // An object that has left the stage gets no out events. Its empty chain also means that every
  // ancestor of the new target counts as newly entered.
  auto oldChain = previous && previous->stage() == this ? ancestry(previous) : std::vector<DisplayObjectPtr>{};
  auto newChain = target ? ancestry(target) : std::vector<DisplayObjectPtr>{};
  if (!oldChain.empty()) {
    previous->dispatchEvent(MouseEvent(MouseEvent::MOUSE_OUT, true, x, y, state.down, id));
    for (auto& o : oldChain) {
      if (within(o, newChain)) break;
      o->dispatchEvent(MouseEvent(MouseEvent::ROLL_OUT, false, x, y, state.down, id));
    }
  }
  if (target) {
    std::vector<DisplayObjectPtr> entering;
    for (auto& o : newChain) {
      if (within(o, oldChain)) break;
      entering.push_back(o);
    }
    // Rolling over runs from the outermost object inward, the reverse of rolling out.
    for (auto it = entering.rbegin(); it != entering.rend(); ++it) {
      (*it)->dispatchEvent(MouseEvent(MouseEvent::ROLL_OVER, false, x, y, state.down, id));
    }
    target->dispatchEvent(MouseEvent(MouseEvent::MOUSE_OVER, true, x, y, state.down, id));
  }
}

void Stage::pointerDown(double x, double y, int pointerId) {
  // A listener may drop the last outside reference to the stage, whose members are still used
  // after the dispatch.
  auto keepAlive = shared_from_this();
  auto& state = _pointers[pointerId];
  _mouseX = x, _mouseY = y;
  auto target = hitTarget(x, y);
  // Runs before the down flag is set, so over and out events report the button as it was before
  // this press.
  updateOver(state, target, x, y, pointerId);
  state.down = true;
  state.pressed = target;
  state.multiTouch = false;
  if (pointerId != 0) {
    // A second finger makes a gesture of every finger down.
    for (auto& [id, other] : _pointers) {
      // With finger 1 down, pressing finger 2 flags both. The mouse and fingers that are not down
      // take no part.
      if (id == 0 || id == pointerId || !other.down) continue;
      other.multiTouch = true;
      state.multiTouch = true;
    }
  }
  target->dispatchEvent(MouseEvent(MouseEvent::MOUSE_DOWN, true, x, y, true, pointerId, state.multiTouch));
  TimelineClip::flushFrameScripts();
}

void Stage::pointerMove(double x, double y, int pointerId) {
  auto keepAlive = shared_from_this();
  auto& state = _pointers[pointerId];
  _mouseX = x, _mouseY = y;
  auto target = hitTarget(x, y);
  updateOver(state, target, x, y, pointerId);
  target->dispatchEvent(MouseEvent(MouseEvent::MOUSE_MOVE, true, x, y, state.down, pointerId));
  TimelineClip::flushFrameScripts();
}

void Stage::pointerUp(double x, double y, int pointerId) {
  auto keepAlive = shared_from_this();
  auto& state = _pointers[pointerId];
  _mouseX = x, _mouseY = y;
  auto target = hitTarget(x, y);
  updateOver(state, target, x, y, pointerId);
  // The press is copied out and cleared before dispatching, so listeners run with the pointer
  // already up.
  auto pressed = state.pressed.lock();
  const bool multiTouch = state.multiTouch;
  state.down = false;
  state.pressed.reset();
  state.multiTouch = false;
  target->dispatchEvent(MouseEvent(MouseEvent::MOUSE_UP, true, x, y, false, pointerId, multiTouch));
  // Checked after MOUSE_UP, whose listeners may have removed the pressed object; it then gets
  // neither event.
  if (pressed && pressed->stage() == this) {
    if (pressed == target) {
      // The fingers of a pinch lift from what they pinched over: that is no click.
      if (!multiTouch) target->dispatchEvent(MouseEvent(MouseEvent::CLICK, true, x, y, false, pointerId));
    } else if (!within(pressed, ancestry(target))) {
      // Not reached when the release lands on a descendant of the pressed object: that yields
      // neither a click nor a release outside.
      pressed->dispatchEvent(MouseEvent(MouseEvent::RELEASE_OUTSIDE, false, x, y, false, pointerId, multiTouch));
    }
  }
  // Finger entries last for one touch; the mouse entry stays, as its hover state carries on
  // between presses.
  if (pointerId != 0) _pointers.erase(pointerId);
  TimelineClip::flushFrameScripts();
}

void Stage::pointerLeave(int pointerId) {
  auto it = _pointers.find(pointerId);
  if (it == _pointers.end()) return;
  // A null target sends only the out events, at the last known point. The press is untouched, so a
  // later pointerUp can still complete it.
  updateOver(it->second, nullptr, _mouseX, _mouseY, pointerId);
}

// Focus on an object that is gone or off this stage falls back to the stage without being cleared,
// so it works again if the object returns.
std::shared_ptr<DisplayObject> Stage::keyTarget() {
  auto focused = focus();
  if (focused && focused->stage() == this) return focused;
  return std::static_pointer_cast<DisplayObject>(shared_from_this());
}

void Stage::keyDown(int keyCode, std::uint32_t charCode, bool shift) {
  keyTarget()->dispatchEvent(KeyboardEvent(KeyboardEvent::KEY_DOWN, keyCode, charCode, shift));
  TimelineClip::flushFrameScripts();
}

void Stage::keyUp(int keyCode, std::uint32_t charCode, bool shift) {
  keyTarget()->dispatchEvent(KeyboardEvent(KeyboardEvent::KEY_UP, keyCode, charCode, shift));
  TimelineClip::flushFrameScripts();
}

void Stage::textInput(const std::string& utf8) {
  keyTarget()->dispatchEvent(TextEvent(TextEvent::TEXT_INPUT, utf8));
  TimelineClip::flushFrameScripts();
}

void Stage::textEditing(const std::string& utf8) {
  keyTarget()->dispatchEvent(TextEvent(TextEvent::TEXT_EDITING, utf8));
}

}  // namespace platform
