#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/events/EventDispatcher.h"
#include "platform/display/Filter.h"

namespace platform {

class Container;
class Stage;

enum class BlendMode { Normal, Multiply };

/** Multiplies and offsets red, green, blue and alpha (offsets in 0..255). */
struct ColorTransform {
  double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
  double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

  /** Replaces red, green and blue by the colour and keeps alpha. */
  static ColorTransform solid(unsigned rgb) {
    return {0, 0, 0, 1, double((rgb >> 16) & 0xFF), double((rgb >> 8) & 0xFF), double(rgb & 0xFF), 0};
  }
  bool isIdentity() const { return *this == ColorTransform{}; }
  friend bool operator==(const ColorTransform&, const ColorTransform&) = default;
};

/** A node of the display tree: transform, alpha, visibility, mask, filters and events that travel
 *  through its parents. Held by std::shared_ptr; a parent owns its children. Drawing, hit testing
 *  and tweening live elsewhere. */
class DisplayObject : public EventDispatcher {
 public:
  DisplayObject() = default;
  ~DisplayObject() override;

  const std::string& name() const { return _name; }
  void setName(std::string name) { _name = std::move(name); }

  double x() const { return _x; }
  double y() const { return _y; }
  double scaleX() const { return _scaleX; }
  double scaleY() const { return _scaleY; }
  /** Degrees, clockwise, normalised to -180..180. */
  double rotation() const { return _rotation; }
  double alpha() const { return _alpha; }
  bool visible() const { return _visible; }
  void setX(double v);
  void setY(double v);
  void setScaleX(double v);
  void setScaleY(double v);
  void setRotation(double degrees);
  void setAlpha(double v);
  void setVisible(bool v);

  /** The width of the bounds in the parent's space; setting it scales the drawing. */
  double width() const;
  double height() const;
  void setWidth(double w);
  void setHeight(double h);

  /** The transform from this object's space to its parent's. */
  Matrix localMatrix() const;
  /** The transform from this object's space to the stage's (or the root's, off the stage). */
  Matrix concatenatedMatrix() const;
  /** The bounds of this object and its subtree in the space of `space` (null: the root's). */
  Rectangle getBounds(const DisplayObject* space) const;
  Point localToGlobal(Point p) const;
  Point globalToLocal(Point p) const;

  Container* parent() const { return _parent; }
  /** The stage this object is on, or null. */
  Stage* stage() const;
  /** The topmost ancestor (the stage when on it). */
  const DisplayObject* root() const;
  EventDispatcher* eventParent() const override;

  /** Only the parts of this object inside the mask's drawing are shown and hit. */
  const std::shared_ptr<DisplayObject>& mask() const { return _mask; }
  void setMask(std::shared_ptr<DisplayObject> mask);
  /** True while this object is another object's mask; it is then not drawn itself. */
  bool isMask() const { return _maskUsers > 0; }

  /** Whether the object itself receives pointer events (its children decide for themselves). */
  bool mouseEnabled() const { return _mouseEnabled; }
  void setMouseEnabled(bool v) { _mouseEnabled = v; }
  /** Shapes and bitmaps are hit as part of their parent; containers and text fields are targets. */
  virtual bool isInteractive() const { return false; }
  /** Whether the pointer over this object or anything below it shows the hand cursor. */
  bool showsHandCursor() const { return _handCursor; }
  void setHandCursor(bool v) { _handCursor = v; }

  const std::vector<FilterPtr>& filters() const { return _filters; }
  void setFilters(std::vector<FilterPtr> filters);
  const ColorTransform& colorTransform() const { return _colorTransform; }
  void setColorTransform(const ColorTransform& ct);
  BlendMode blendMode() const { return _blendMode; }
  void setBlendMode(BlendMode mode);
  /** Draws the subtree once into a bitmap under its full transform and reuses it until it changes. */
  bool cacheAsBitmap() const { return _cacheAsBitmap; }
  void setCacheAsBitmap(bool v);
  /** With cacheAsBitmap: the bitmap is drawn under this transform from the object's space to the
   *  stage instead, and follows the object as its transform changes without being drawn again. */
  const std::optional<Matrix>& cacheAsBitmapMatrix() const { return _cacheAsBitmapMatrix; }
  void setCacheAsBitmapMatrix(std::optional<Matrix> matrix);

  /** The bounds of the object's own drawing, in its own space, without children. */
  virtual Rectangle contentBounds() const { return {}; }
  /** Whether a point in the object's own space hits its own drawing (not its children). */
  virtual bool hitsContent(Point local) const;
  /** Whether a stage point hits this object's drawing or its subtree's (masks and visibility
   *  respected); with shapeFlag false the bounding box serves. */
  bool hitTestPoint(double stageX, double stageY, bool shapeFlag = true) const;

  /** Increases whenever anything that changes the picture changes anywhere. */
  static std::uint64_t sceneRevision();
  /** Increases whenever a mask, or anything below one, changes. */
  static std::uint64_t maskRevision();
  /** The scene revision of the last change to this object or anything below it that can show:
   *  a change inside a hidden object (other than a mask) moves the revisions up to that object
   *  and no higher. */
  std::uint64_t subtreeRevision() const { return _subtreeRevision; }
  /** Marks this object as changed, for redraw and for the caches of its ancestors. */
  void invalidate();

 protected:
  /** Bounds of the children in this object's space; containers override. */
  virtual Rectangle childrenBounds(const Matrix& toSpace) const;

 private:
  friend class Container;
  void setParent(Container* parent) { _parent = parent; }
  /** invalidate(); with showsItself, the change shows even while this object is hidden. */
  void markChanged(bool showsItself);

  std::string _name;
  double _x = 0, _y = 0, _scaleX = 1, _scaleY = 1, _rotation = 0, _alpha = 1;
  bool _visible = true;
  bool _mouseEnabled = true;
  bool _handCursor = false;
  bool _cacheAsBitmap = false;
  std::optional<Matrix> _cacheAsBitmapMatrix;
  BlendMode _blendMode = BlendMode::Normal;
  ColorTransform _colorTransform;
  std::vector<FilterPtr> _filters;
  std::shared_ptr<DisplayObject> _mask;
  int _maskUsers = 0;
  Container* _parent = nullptr;
  std::uint64_t _subtreeRevision = 0;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace platform
