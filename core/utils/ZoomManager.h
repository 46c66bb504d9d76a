#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Object.h"
#include "platform/display/DisplayObject.h"
#include "platform/gesture/GestureEvent.h"
#include "platform/gesture/PanGesture.h"
#include "platform/gesture/ZoomGesture.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"

namespace gr::vop {

/** Pinch zoom and pan of one display object with the fingers, between a smallest and a largest
 *  scale and within bounds that keep the zoomed object covering its rectangle (which assume that
 *  the object starts at (0, 0)). Whatever leaves those limits springs back in TWEEN_DUR seconds.
 *  Panning is possible only from the end of a zoom that leaves the object above the smallest
 *  scale until the next zoom begins. Made with std::make_shared. */
class ZoomManager : public platform::Object {
 public:
  static constexpr double TWEEN_DUR = 0.4;

  /** Keeps the limits and the rectangle (only its size counts) and binds itself to the target as
   *  updateTarget does. Without a rectangle it uses the size of the target's stage: throws
   *  std::invalid_argument when the target is not on the stage then. */
  explicit ZoomManager(platform::DisplayObjectPtr trgt = nullptr,
                       std::optional<platform::Rectangle> containerDims = std::nullopt, double minZoom = 1,
                       double maxZoom = 2.5);

  /** Listens to the zoom gesture; the pan gesture is reset and not listened to. */
  void activate();
  /** Resets both gestures and stops listening to them. */
  void deactivate();
  /** Puts the target back at its starting position with scale 1, at once; a spring-back under way
   *  stops where it is first, so that it cannot undo the reset. */
  void resetTarget();
  /** Binds the manager to another target, keeping the rectangle and the limits: the previous
   *  target's gestures are disposed of and its spring-backs stopped where they are. Listening
   *  starts again with activate. */
  void updateTarget(platform::DisplayObjectPtr trgt);
  /** Disposes of both gestures and drops them and the target, whose position and scale stay as
   *  they are (spring-backs under way stop there). */
  void destroy();

  const platform::DisplayObjectPtr& target() const { return _target; }
  double minZoom() const { return _minZoom; }
  double maxZoom() const { return _maxZoom; }
  /** The target's position when the manager was bound to it. */
  platform::Point getDefaultPosition() const { return defaultPosition; }
  /** Whether pan reports move the target now. */
  bool isPanEnabled() const { return _panListener != 0; }

 private:
  void bind(platform::DisplayObjectPtr trgt);
  void onZoom(platform::GestureEvent& event);
  void onPan(platform::GestureEvent& event);
  void listenToZoom();
  void listenToPan();
  void stopListeningToZoom();
  void stopListeningToPan();
  /** x from -W (sx - 1) to 0 and y from -H (sy - 1) to 0 at the target's scale. */
  void computeBounds();
  /** Tweens x and y back into the bounds where they lie outside; whether it did. */
  bool checkPosition();
  void springBack(const platform::TweenTo& values);
  void stopSpringBacks();

  std::shared_ptr<platform::ZoomGesture> zoom;
  std::shared_ptr<platform::PanGesture> pan;
  platform::Rectangle bounds;
  platform::Point defaultPosition;
  platform::DisplayObjectPtr _target;
  std::optional<platform::Rectangle> _containerDims;
  double _minZoom;
  double _maxZoom;

  /** Owns the gesture listeners: they die with the manager. */
  std::shared_ptr<platform::Object> _lifetime = std::make_shared<platform::Object>();
  platform::ListenerId _zoomListener = 0;
  platform::ListenerId _panListener = 0;
  std::vector<platform::TweenPtr> _springBacks;
};

}  // namespace gr::vop
