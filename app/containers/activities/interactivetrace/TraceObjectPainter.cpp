/*
 * Turns pointer positions into a line that grows or shrinks along a stroke's chain of spots. While
 * drawing is on, a mouse move over the owner is converted to the owner's coordinates and passed to
 * search, which walks the chain from the index reached so far; the result is either painted or
 * reported to the owner as a cancel. Near the chain's end the painter paints the finished stroke
 * itself, then tells the owner. The owner holds the painter, which points back weakly, and both
 * share one chain.
 */
#include "app/containers/activities/interactivetrace/TraceObjectPainter.h"

#include <algorithm>

#include "app/containers/activities/interactivetrace/TraceObjectSegment.h"
#include "platform/display/MouseEvent.h"

namespace tavrin {

using gr::vop::Spot;

TraceObjectPainter::TraceObjectPainter(const std::shared_ptr<TraceObjectSegment>& owner, platform::ShapePtr paintShape,
                                       std::shared_ptr<const std::vector<Spot>> spots, TracePaintSettings settings)
    : _owner(owner), _spots(std::move(spots)), _paintShape(std::move(paintShape)), _settings(std::move(settings)) {
  // Masking comes before the zero test, so 0xFF000000 becomes 0 and then the default colour.
  _settings.color &= 0xFFFFFF;
  if (_settings.color == 0) _settings.color = TracePaintSettings::DEFAULT_COLOR;
  // Written as "not above zero" so that a negative or NaN value takes the default too.
  if (!(_settings.thickness > 0)) _settings.thickness = TracePaintSettings::DEFAULT_THICKNESS;
  if (!(_settings.alpha > 0)) _settings.alpha = 1;
}

void TraceObjectPainter::startDrawing() {
  // reset switches drawing and the move listener off, so both are switched on after it. It also
  // ends a retraction still running from a cancelled attempt.
  reset();
  _drawing = true;
  listenToMoves(true);
}

void TraceObjectPainter::stopDrawing(bool retract) {
  _drawing = false;
  listenToMoves(false);
  if (!retract) return;
  // The callback captures a weak pointer: _interval is a member, and a strong capture would make
  // the painter own itself.
  std::weak_ptr<TraceObjectPainter> weak = self<TraceObjectPainter>();
  _interval.start(RETRACT_MS, self<TraceObjectPainter>(), [weak] {
    if (auto painter = weak.lock()) painter->retractStep();
  });
}

void TraceObjectPainter::retractStep() {
  if (_activeSpotIndex < 0) {
    _interval.stop();
    return;
  }
  // From index 9 the ticks give 5, 1 and -3; drawUpTo clears the paint at -3, and the next tick
  // stops the timer.
  _activeSpotIndex -= RETRACT_STEP;
  drawUpTo(_activeSpotIndex);
}

void TraceObjectPainter::completeLine() {
  stopDrawing();
  _interval.stop();
  if (!_paintShape || !_spots || _spots->empty()) return;
  platform::Graphics& g = _paintShape->graphics();
  g.clear();
  if (_settings.successBitmap) {
    // The texture is laid over the whole chain's band, repeated from the stroke's origin; the
    // stroke area, the paint's mask, gives it the stroke's outline.
    double left = _spots->front().x, right = left, top = _spots->front().y, bottom = top;
    for (const Spot& spot : *_spots) {
      left = std::min(left, spot.x), right = std::max(right, spot.x);
      top = std::min(top, spot.y), bottom = std::max(bottom, spot.y);
    }
    // Half the thickness is added on each side: spots spanning 0 to 100 by 0 to 50 with thickness
    // 64 give a rectangle at (-32, -32), 164 wide and 114 high.
    const double half = _settings.thickness / 2;
    g.beginBitmapFill({.bitmap = _settings.successBitmap, .matrix = {}, .repeat = true, .smooth = true});
    g.drawRect(left - half, top - half, right - left + 2 * half, bottom - top + 2 * half);
    g.endFill();
    return;
  }
  drawUpTo(static_cast<int>(_spots->size()) - 1);
}

void TraceObjectPainter::reset() {
  _interval.stop();
  _activeSpotIndex = -1;
  if (_paintShape) _paintShape->graphics().clear();
  _drawing = false;
  listenToMoves(false);
}

void TraceObjectPainter::destroy() {
  _interval.stop();
  // Must run before _owner is dropped, since the listener is removed through the owner.
  listenToMoves(false);
  _drawing = false;
  _paintShape.reset();
  _spots.reset();
  _owner.reset();
}

// Between the ends, the pointer must lie within the thickness of spot a, and the walk heads for
// the nearer neighbour. At an end, or with nothing reached, it walks inward without that test.
// With spots at x 0, 10, 20, 30, 40, a = 1 and the pointer at 27, the distances run 17, 7, 3, 13,
// so the answer is 3.
int TraceObjectPainter::search(const std::vector<Spot>& spots, int a, const Spot& p, double thickness) {
  const int n = static_cast<int>(spots.size());
  if (n == 0) return STRAY;
  auto distance = [&](int i) { return p.getDistanceToSpot(spots[static_cast<std::size_t>(i)]); };
  int d = 1;
  int s = 0;
  if (a > 0 && a < n - 1) {
    if (distance(a) > thickness) return STRAY;
    d = distance(a + 1) > distance(a - 1) ? -1 : 1;
    s = a;
  } else {
    d = a == n - 1 ? -1 : 1;
    s = d == 1 ? 0 : n - 1;
  }
  // At the start, a pointer nearer to the chain's end than to its second spot does not count: on
  // a closed letter it would jump round the wrong way.
  if (a == 0 && s + d < n && distance(s + d) > distance(n - 1)) return STRAY;
  double best = distance(s);
  int reached = s;
  for (int i = s + d; i >= 0 && i < n; i += d) {
    const double next = distance(i);
    // Stopping at the first growing distance keeps the walk from leaping to a later part of the
    // chain that passes close by.
    if (next > best) break;
    best = next;
    reached = i;
  }
  return reached;
}

void TraceObjectPainter::pointerMovedTo(const Spot& point) {
  auto owner = _owner.lock();
  if (!owner || !_spots || !_drawing) return;
  const int reached = search(*_spots, _activeSpotIndex, point, _settings.thickness);
  if (reached == STRAY) {
    owner->cancelInteraction();
    return;
  }
  _activeSpotIndex = reached;
  drawUpTo(_activeSpotIndex);
  // With 20 spots, index 17, 18 or 19 finishes the stroke. The whole line is painted before the
  // owner sends its event.
  if (_activeSpotIndex > static_cast<int>(_spots->size()) - 4) {
    completeLine();
    owner->drawingComplete();
  }
}

void TraceObjectPainter::onMouseMove(platform::Event& event) {
  auto owner = _owner.lock();
  auto* mouse = dynamic_cast<platform::MouseEvent*>(&event);
  if (!owner || !mouse) return;
  platform::Point local = owner->globalToLocal({mouse->stageX(), mouse->stageY()});
  pointerMovedTo(Spot(local.x, local.y));
}

void TraceObjectPainter::drawUpTo(int index) {
  if (!_paintShape || !_spots) return;
  platform::Graphics& g = _paintShape->graphics();
  g.clear();
  if (index < 1) return;
  const auto last = static_cast<std::size_t>(std::min<int>(index, static_cast<int>(_spots->size()) - 1));
  g.lineStyle(_settings.thickness, _settings.color, _settings.alpha, platform::LineScaleMode::Normal, _settings.cap,
              platform::JointStyle::Round);
  g.moveTo((*_spots)[0].x, (*_spots)[0].y);
  for (std::size_t i = 1; i <= last; ++i) g.lineTo((*_spots)[i].x, (*_spots)[i].y);
}

void TraceObjectPainter::listenToMoves(bool on) {
  auto owner = _owner.lock();
  if (!owner) return;
  // One listener is made and kept, so that removal names the same one that was added.
  if (!_moveListener) _moveListener = gr::vop::EventListener(self<TraceObjectPainter>(), &TraceObjectPainter::onMouseMove);
  if (on) {
    owner->addEventListener(platform::MouseEvent::MOUSE_MOVE, _moveListener);
  } else {
    owner->removeEventListener(platform::MouseEvent::MOUSE_MOVE, _moveListener);
  }
}

}  // namespace tavrin
