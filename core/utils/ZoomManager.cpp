/*
 * Turns pinch and pan reports for one display object into changes of its scale and position, and
 * tweens it back when it passes the limits. Binding records the target's position and creates its
 * two gestures, but they move nothing until activate attaches the zoom listener. The pan listener
 * depends on the zoom: it is removed when one begins and attached when one ends above the smallest
 * scale. Both handlers share the bounds, refreshed at the end of a zoom and the start of a pan,
 * and the list of spring-backs.
 */
#include "core/utils/ZoomManager.h"

#include <algorithm>
#include <stdexcept>

#include "platform/display/Stage.h"

namespace gr::vop {

ZoomManager::ZoomManager(platform::DisplayObjectPtr trgt, std::optional<platform::Rectangle> containerDims,
                         double minZoom, double maxZoom)
    : _containerDims(containerDims), _minZoom(minZoom), _maxZoom(maxZoom) {
  // Without a target the manager stays unbound, and activate and resetTarget do nothing until
  // updateTarget supplies one.
  if (trgt) bind(std::move(trgt));
}

void ZoomManager::activate() {
  if (!_target) return;
  listenToZoom();
  pan->reset();
  stopListeningToPan();
}

void ZoomManager::deactivate() {
  if (zoom) zoom->reset();
  if (pan) pan->reset();
  stopListeningToZoom();
  stopListeningToPan();
}

void ZoomManager::resetTarget() {
  if (!_target) return;
  stopSpringBacks();
  _target->setX(defaultPosition.x);
  _target->setY(defaultPosition.y);
  // The scale becomes 1 whatever _minZoom is, and the listeners stay as they are.
  _target->setScaleX(1);
  _target->setScaleY(1);
}

void ZoomManager::updateTarget(platform::DisplayObjectPtr trgt) {
  if (!trgt) throw std::invalid_argument("ZoomManager.updateTarget needs a target.");
  bind(std::move(trgt));
}

void ZoomManager::destroy() {
  // The listeners are removed first, while the gestures that issued their ids still exist.
  stopListeningToZoom();
  stopListeningToPan();
  stopSpringBacks();
  if (zoom) zoom->dispose();
  if (pan) pan->dispose();
  zoom.reset();
  pan.reset();
  _target.reset();
}

// The rectangle is settled before anything is torn down, so a throw here leaves the previous
// binding intact. A size taken from the stage is kept for later targets and does not follow a
// resized stage.
void ZoomManager::bind(platform::DisplayObjectPtr trgt) {
  if (!_containerDims) {
    platform::Stage* stage = trgt->stage();
    if (!stage) {
      throw std::invalid_argument("ZoomManager: without a rectangle the target must be on the stage.");
    }
    _containerDims = platform::Rectangle{0, 0, stage->stageWidth(), stage->stageHeight()};
  }
  // The previous target's part ends here.
  stopListeningToZoom();
  stopListeningToPan();
  stopSpringBacks();
  if (zoom) zoom->dispose();
  if (pan) pan->dispose();
  _target = std::move(trgt);
  defaultPosition = {_target->x(), _target->y()};
  // The platform's recognizers run side by side: both may be recognised at once.
  zoom = std::make_shared<platform::ZoomGesture>(_target);
  pan = std::make_shared<platform::PanGesture>(_target);
}

void ZoomManager::onZoom(platform::GestureEvent& event) {
  if (!_target) return;
  platform::DisplayObject& target = *_target;
  if (event.phase() == platform::GesturePhase::Began) {
    pan->reset();
    stopListeningToPan();
  }
  if (event.phase() == platform::GesturePhase::Ended) {
    computeBounds();
    checkPosition();
    // One axis above the smallest scale is enough: with a _minZoom of 1, a scale of 1.4 enables
    // panning and exactly 1 does not.
    if (target.scaleX() > _minZoom || target.scaleY() > _minZoom) listenToPan();
  }
  // The limits are checked before the report's change: one report may pass them.
  if (target.scaleX() < _minZoom || target.scaleY() < _minZoom) {
    // Too small a target also returns to its starting position, and this report's own change is
    // dropped.
    springBack({.x = defaultPosition.x, .y = defaultPosition.y, .scaleX = _minZoom, .scaleY = _minZoom});
    return;
  }
  if (target.scaleX() > _maxZoom || target.scaleY() > _maxZoom) {
    // Only the scale is tweened here; no position is given.
    springBack({.scaleX = _maxZoom, .scaleY = _maxZoom});
    return;
  }
  // The point under the fingers, in the parent's space, stays where it is.
  const platform::Matrix current = target.localMatrix();
  const platform::Point p = current.apply(target.globalToLocal({event.stageX(), event.stageY()}));
  // Read from the right: apply the current matrix, move p to the origin, scale, move back. For an
  // unscaled target at x 0, with p.x 100 and a factor of 1.5, tx becomes 100 - 150 = -50, and the
  // point at 100 still lands on 100.
  const platform::Matrix changed = platform::Matrix::translation(p.x, p.y) *
                                   platform::Matrix::scaling(event.scaleX(), event.scaleY()) *
                                   platform::Matrix::translation(-p.x, -p.y) * current;
  target.setScaleX(target.scaleX() * event.scaleX());
  target.setScaleY(target.scaleY() * event.scaleY());
  target.setX(changed.tx);
  target.setY(changed.ty);
}

void ZoomManager::onPan(platform::GestureEvent& event) {
  if (!_target) return;
  if (event.phase() == platform::GesturePhase::Began) computeBounds();
  // The position is checked before the offset is added, so one report may carry the target
  // outside; the next one starts the spring-back and its offset is ignored.
  if (checkPosition()) return;
  _target->setX(_target->x() + event.offsetX());
  _target->setY(_target->y() + event.offsetY());
}

void ZoomManager::listenToZoom() {
  // An id of 0 means not listening; the check keeps a repeated call from attaching a second
  // listener.
  if (_zoomListener || !zoom) return;
  _zoomListener = zoom->addEventListener(platform::GestureEvent::GESTURE_ZOOM, _lifetime, [this](platform::Event& e) {
    if (auto* gesture = dynamic_cast<platform::GestureEvent*>(&e)) onZoom(*gesture);
  });
}

void ZoomManager::listenToPan() {
  if (_panListener || !pan) return;
  _panListener = pan->addEventListener(platform::GestureEvent::GESTURE_PAN, _lifetime, [this](platform::Event& e) {
    if (auto* gesture = dynamic_cast<platform::GestureEvent*>(&e)) onPan(*gesture);
  });
}

void ZoomManager::stopListeningToZoom() {
  if (_zoomListener && zoom) zoom->removeEventListener(platform::GestureEvent::GESTURE_ZOOM, _zoomListener);
  _zoomListener = 0;
}

void ZoomManager::stopListeningToPan() {
  if (_panListener && pan) pan->removeEventListener(platform::GestureEvent::GESTURE_PAN, _panListener);
  _panListener = 0;
}

void ZoomManager::computeBounds() {
  const double w = _containerDims->width, h = _containerDims->height;
  const double left = -w * (_target->scaleX() - 1), top = -h * (_target->scaleY() - 1);
  // The last two values are width and height, which puts the right and bottom edges at 0. For a
  // width of 800 and a scale of 1.5, x may run from -400 to 0.
  bounds = platform::Rectangle{left, top, -left, -top};
}

bool ZoomManager::checkPosition() {
  // Only an axis that lies outside gets a goal: with x allowed from -400 to 0, -450 goes to -400
  // and 30 goes to 0, while a y within its bounds is left out.
  platform::TweenTo values;
  const double x = _target->x(), y = _target->y();
  if (x > bounds.right()) {
    values.x = bounds.right();
  } else if (x < bounds.left()) {
    values.x = bounds.left();
  }
  if (y > bounds.bottom()) {
    values.y = bounds.bottom();
  } else if (y < bounds.top()) {
    values.y = bounds.top();
  }
  if (!values.x && !values.y) return false;
  springBack(values);
  return true;
}

void ZoomManager::springBack(const platform::TweenTo& values) {
  // Finished tweens are dropped at each new one, so the list does not keep growing during a long
  // gesture; the active ones stay reachable for stopSpringBacks.
  std::erase_if(_springBacks, [](const platform::TweenPtr& tween) { return !tween->active(); });
  _springBacks.push_back(platform::Tweens::main().to(_target, TWEEN_DUR, values));
}

void ZoomManager::stopSpringBacks() {
  for (const auto& tween : _springBacks) tween->kill();
  _springBacks.clear();
}

}  // namespace gr::vop
