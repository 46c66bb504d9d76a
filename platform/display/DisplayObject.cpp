/*
 * Keeps one tree node's placement, look and mask, and answers geometry questions by walking its
 * parent links. Setters that find a real change store it and stamp a fresh revision on the node
 * and its ancestors, so a cache can compare numbers to see whether it is stale. Matrices and
 * bounds are computed on each call from the current fields. The revision counters are plain
 * statics shared by the whole tree, so changes must come from one thread at a time.
 */
#include "platform/display/DisplayObject.h"

#include <cmath>
#include <numbers>

#include "platform/display/Container.h"
#include "platform/display/Stage.h"

namespace platform {
namespace {

std::uint64_t& revisionCounter() {
  static std::uint64_t counter = 1;
  return counter;
}

std::uint64_t& maskRevisionCounter() {
  static std::uint64_t counter = 1;
  return counter;
}

// Brings an angle into the range above -180 up to and including 180, so each direction has one
// value: 270 becomes -90 and -180 becomes 180. After fmod the angle lies within one turn of zero,
// so a single correction is enough.
double normaliseDegrees(double d) {
  if (!std::isfinite(d)) return 0;
  d = std::fmod(d, 360.0);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

}  // namespace

DisplayObject::~DisplayObject() {
  // Gives back this object's claim, so a mask that outlives it can stop counting as one.
  if (_mask) --_mask->_maskUsers;
}

std::uint64_t DisplayObject::sceneRevision() { return revisionCounter(); }
std::uint64_t DisplayObject::maskRevision() { return maskRevisionCounter(); }

void DisplayObject::invalidate() { markChanged(false); }

// A change inside an object that is not drawn (hidden, and no mask, which masks even while hidden)
// leaves the picture of everything above it as it was, so it goes no higher.
void DisplayObject::markChanged(bool showsItself) {
  // One number stamps the whole path upwards, so the node and its ancestors agree on when the
  // change happened.
  auto rev = ++revisionCounter();
  bool throughMask = false;
  for (DisplayObject* p = this; p; p = p->_parent) {
    p->_subtreeRevision = rev;
    throughMask = throughMask || p->isMask();
    // The test follows the stamping, so a hidden object still records the change itself before the
    // walk stops.
    if (!p->_visible && !p->isMask() && !(p == this && showsItself)) break;
  }
  // A mask need not lie in the tree it masks.
  if (throughMask) ++maskRevisionCounter();
}

#define SETTER(name, field)          \
  void DisplayObject::name(double v) { \
    if (field == v) return;          \
    field = v;                       \
    invalidate();                    \
  }
SETTER(setX, _x)
SETTER(setY, _y)
SETTER(setScaleX, _scaleX)
SETTER(setScaleY, _scaleY)
#undef SETTER

void DisplayObject::setRotation(double degrees) {
  // Normalising comes before the comparison, so setting 450 on an object already at 90 changes
  // nothing.
  degrees = normaliseDegrees(degrees);
  if (degrees == _rotation) return;
  _rotation = degrees;
  invalidate();
}

void DisplayObject::setAlpha(double v) {
  // std::clamp lets NaN through, so it is replaced first.
  if (std::isnan(v)) v = 0;
  v = std::clamp(v, 0.0, 1.0);
  if (v == _alpha) return;
  _alpha = v;
  invalidate();
}

void DisplayObject::setVisible(bool v) {
  if (v == _visible) return;
  _visible = v;
  // Showing or hiding is itself a change of the picture around the object.
  markChanged(true);
}

void DisplayObject::setFilters(std::vector<FilterPtr> filters) {
  // The lists are not compared, so setting equal filters again still counts as a change.
  _filters = std::move(filters);
  invalidate();
}

void DisplayObject::setColorTransform(const ColorTransform& ct) {
  if (ct == _colorTransform) return;
  _colorTransform = ct;
  invalidate();
}

void DisplayObject::setBlendMode(BlendMode mode) {
  if (mode == _blendMode) return;
  _blendMode = mode;
  invalidate();
}

void DisplayObject::setCacheAsBitmap(bool v) {
  if (v == _cacheAsBitmap) return;
  _cacheAsBitmap = v;
  invalidate();
}

void DisplayObject::setCacheAsBitmapMatrix(std::optional<Matrix> matrix) {
  if (matrix == _cacheAsBitmapMatrix) return;
  _cacheAsBitmapMatrix = matrix;
  invalidate();
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
  if (mask == _mask) return;
  if (_mask) {
    // The count drops before the old mask is invalidated, because losing its last user makes it an
    // ordinary object that is judged by its own visibility again.
    --_mask->_maskUsers;
    _mask->invalidate();
  }
  _mask = std::move(mask);
  if (_mask) {
    // Counted first, so isMask() already holds when the change is marked: even a hidden mask then
    // passes it upwards and moves the mask revision.
    ++_mask->_maskUsers;
    _mask->invalidate();
  }
  invalidate();
}

// Scales first, then rotates, then moves. With x 10, rotation 90 and scaleX 2, the point (1, 0)
// lands on (10, 2).
Matrix DisplayObject::localMatrix() const {
  double r = _rotation * std::numbers::pi / 180.0;
  double cs = std::cos(r), sn = std::sin(r);
  return {cs * _scaleX, sn * _scaleX, -sn * _scaleY, cs * _scaleY, _x, _y};
}

Matrix DisplayObject::concatenatedMatrix() const {
  Matrix m = localMatrix();
  // Each ancestor multiplies from the left, so the object's own transform applies first and the
  // root's last.
  for (const DisplayObject* p = _parent; p; p = p->_parent) m = p->localMatrix() * m;
  return m;
}

Rectangle DisplayObject::childrenBounds(const Matrix&) const { return {}; }

Rectangle DisplayObject::getBounds(const DisplayObject* space) const {
  // This object's space to the target space: to the root, then back down into `space`.
  Matrix toSpace = concatenatedMatrix();
  if (space) toSpace = space->concatenatedMatrix().inverted() * toSpace;
  Rectangle own = toSpace.apply(contentBounds());
  // An empty box must not pull the union towards the place it was moved to.
  if (contentBounds().isEmpty()) own = {};
  Rectangle kids = childrenBounds(toSpace);
  Rectangle all = own.united(kids);
  // With nothing drawn, the result is a box of no size at the object's origin, so its position is
  // still usable.
  if (all.isEmpty() && own.isEmpty() && kids.isEmpty()) {
    Point origin = toSpace.apply(Point{0, 0});
    return {origin.x, origin.y, 0, 0};
  }
  return all;
}

// Without a parent, the local matrix is applied to the own-space box, which gives the size a
// parent would see.
double DisplayObject::width() const { return _parent ? getBounds(_parent).width : localMatrix().apply(getBounds(this)).width; }
double DisplayObject::height() const { return _parent ? getBounds(_parent).height : localMatrix().apply(getBounds(this)).height; }

void DisplayObject::setWidth(double w) {
  Rectangle own = getBounds(this);
  // A drawing without width cannot be scaled to one, and the test also prevents a division by
  // zero. Otherwise the scale is replaced, not multiplied: a drawing 50 wide at scaleX 3 that is
  // set to 100 gets scaleX 2.
  if (own.width <= 0 || !std::isfinite(w)) return;
  setScaleX(w / own.width);
}

void DisplayObject::setHeight(double h) {
  Rectangle own = getBounds(this);
  if (own.height <= 0 || !std::isfinite(h)) return;
  setScaleY(h / own.height);
}

Point DisplayObject::localToGlobal(Point p) const { return concatenatedMatrix().apply(p); }
Point DisplayObject::globalToLocal(Point p) const { return concatenatedMatrix().inverted().apply(p); }

Stage* DisplayObject::stage() const {
  const DisplayObject* top = root();
  // The cast gives null when the topmost ancestor is not a stage, which is how a detached tree is
  // recognised.
  return const_cast<Stage*>(dynamic_cast<const Stage*>(top));
}

// Never null: an object without a parent is its own root.
const DisplayObject* DisplayObject::root() const {
  const DisplayObject* p = this;
  while (p->_parent) p = p->_parent;
  return p;
}

EventDispatcher* DisplayObject::eventParent() const { return _parent; }

bool DisplayObject::hitsContent(Point) const { return false; }

}  // namespace platform
