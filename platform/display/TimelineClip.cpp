#include "platform/display/TimelineClip.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <unordered_map>

#include "platform/base/Diagnostics.h"

namespace platform {
namespace {

struct PendingScript {
  std::weak_ptr<Object> clip;
  TimelineClip* raw;
  int frame;
};

std::deque<PendingScript>& pendingScripts() {
  static std::deque<PendingScript> queue;
  return queue;
}

}  // namespace

TimelineClip::TimelineClip() = default;
TimelineClip::~TimelineClip() = default;

int TimelineClip::totalFrames() const { return _timeline ? std::max(1, _timeline->totalFrames) : 1; }

void TimelineClip::setTimeline(TimelinePtr timeline) {
  for (auto& slot : _slots) {
    if (slot.instance && slot.instance->parent() == this) removeChild(slot.instance.get());
  }
  _timeline = std::move(timeline);
  _slots.assign(_timeline ? _timeline->elements.size() : 0, Slot{});
  _currentFrame = 1;
  _playing = totalFrames() > 1;
  placeElements(1);
  queueScript();
}

// A goto by code shows the frame at once: its scripts, and those of what it made, run before
// the call returns (a goto from inside a script leaves them to the flush already under way).
void TimelineClip::gotoAndStop(int frame) {
  _playing = false;
  showFrame(frame);
  flushFrameScripts();
}

void TimelineClip::gotoAndPlay(int frame) {
  _playing = true;
  showFrame(frame);
  flushFrameScripts();
}

void TimelineClip::nextFrame() {
  _playing = false;
  if (_currentFrame < totalFrames()) showFrame(_currentFrame + 1);
  flushFrameScripts();
}

void TimelineClip::prevFrame() {
  _playing = false;
  if (_currentFrame > 1) showFrame(_currentFrame - 1);
  flushFrameScripts();
}

void TimelineClip::advance() {
  if (!_playing || totalFrames() <= 1) return;
  int next = _currentFrame >= totalFrames() ? 1 : _currentFrame + 1;
  showFrame(next);
}

void TimelineClip::showFrame(int frame) {
  frame = std::clamp(frame, 1, totalFrames());
  if (frame == _currentFrame) return;
  auto keepAlive = weak_from_this().lock();
  if (frame < _currentFrame) {
    // Back through frame 1: what frame 1 does not hold goes.
    placeElements(1);
  }
  _currentFrame = frame;
  placeElements(frame);
  queueScript();
}

void TimelineClip::placeElements(int frame) {
  if (!_timeline) return;
  const auto& elements = _timeline->elements;
  auto lives = [&](std::size_t i) { return frame >= elements[i].firstFrame && frame <= elements[i].lastFrame; };
  auto enters = [&](std::size_t i) { return !_slots[i].instance && elements[i].create && lives(i); };
  // Leaving: elements whose span does not hold the frame.
  for (std::size_t i = 0; i < elements.size(); ++i) {
    auto& slot = _slots[i];
    if (!lives(i) && slot.instance) {
      auto instance = std::move(slot.instance);
      slot.instance.reset();
      if (instance->parent() == this) removeChild(instance.get());
    }
  }
  // A frame that brings nothing new (a playing clip whose elements stay) leaves the children as
  // they are, without a walk over them.
  bool anyEnters = false;
  for (std::size_t i = 0; i < elements.size() && !anyEnters; ++i) anyEnters = enters(i);
  if (!anyEnters) return;
  // Entering: elements whose span holds the frame and that are not here yet, in depth order. Each
  // goes above every drawn element below it in depth and beneath any drawn element above it. While
  // the drawn children stand in depth order (unless code reordered them), that is just above the
  // nearest drawn child below, whose index a cursor follows up the child list.
  bool ordered = drawnInDepthOrder();
  int below = -1;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    auto& slot = _slots[i];
    if (slot.instance) {
      if (ordered && slot.instance->parent() == this) {
        below = childIndexFrom(slot.instance.get(), below + 1);
        ordered = below >= 0;
      }
      continue;
    }
    if (!enters(i)) continue;
    std::uint64_t changes = childListChanges();
    std::shared_ptr<DisplayObject> instance;
    guarded([&] { instance = elements[i].create(); });
    if (!instance) continue;
    if (!elements[i].name.empty() && instance->name().empty()) instance->setName(elements[i].name);
    if (ordered && childListChanges() != changes) ordered = false;
    int index = ordered ? below + 1 : depthIndex(i);
    slot.instance = instance;
    addChildAt(instance, std::clamp(index, 0, numChildren()));
    // Listeners of the insertion may have changed the children: then the cursor is lost.
    if (ordered && childListChanges() == changes + 1 && instance->parent() == this) {
      below = index;
    } else {
      ordered = false;
    }
  }
}

bool TimelineClip::drawnInDepthOrder() const {
  int next = 0;
  for (const auto& slot : _slots) {
    if (!slot.instance || slot.instance->parent() != this) continue;
    int at = childIndexFrom(slot.instance.get(), next);
    if (at < 0) return false;
    next = at + 1;
  }
  return true;
}

int TimelineClip::childIndexFrom(const DisplayObject* child, int from) const {
  const auto& list = children();
  for (int i = std::max(from, 0); i < numChildren(); ++i) {
    if (list[i].get() == child) return i;
  }
  return -1;
}

int TimelineClip::depthIndex(std::size_t element) const {
  std::unordered_map<const DisplayObject*, int> indexOf;
  for (int i = 0; i < numChildren(); ++i) indexOf.emplace(children()[i].get(), i);
  auto indexOfSlot = [&](std::size_t j) {
    const auto& instance = _slots[j].instance;
    return instance && instance->parent() == this ? indexOf.at(instance.get()) : -1;
  };
  int index = 0;
  for (std::size_t j = 0; j < element; ++j) {
    if (int at = indexOfSlot(j); at >= 0) index = std::max(index, at + 1);
  }
  for (std::size_t j = element + 1; j < _slots.size(); ++j) {
    if (int at = indexOfSlot(j); at >= 0) index = std::min(index, at);
  }
  return index;
}

void TimelineClip::addFrameScript(int frameIndex, std::function<void()> script) {
  if (script) {
    _scripts[frameIndex] = std::move(script);
  } else {
    _scripts.erase(frameIndex);
  }
}

void TimelineClip::queueScript() { pendingScripts().push_back({weak_from_this(), this, _currentFrame}); }

void TimelineClip::flushFrameScripts() {
  static bool flushing = false;
  if (flushing) return;
  flushing = true;
  auto& queue = pendingScripts();
  while (!queue.empty()) {
    PendingScript next = queue.front();
    queue.pop_front();
    auto alive = next.clip.lock();
    if (!alive || next.raw->_currentFrame != next.frame) continue;
    auto it = next.raw->_scripts.find(next.frame - 1);
    if (it == next.raw->_scripts.end()) continue;
    auto script = it->second;
    guarded(script);
  }
  flushing = false;
}

}  // namespace platform
