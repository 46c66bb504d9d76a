#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/display/DisplayObject.h"
#include "platform/gesture/GestureEvent.h"

namespace platform {

class MouseEvent;
class Stage;

/** The finger tracking shared by the gesture recognizers. A recognizer follows the fingers
 *  (pointer ids >= 1; the mouse never makes gestures) that go down on its target or anywhere in
 *  the target's subtree, seen in the capture phase so that no child can hide them, and then their
 *  moves and releases anywhere on the stage. It reports GestureEvents to its own listeners.
 *  Every registration is weak both ways: the owner holds the recognizer, the recognizer holds the
 *  target and the stage weakly, and destroying either side ends the other's part silently. */
class Gesture : public EventDispatcher {
 public:
  /** Throws std::invalid_argument for a null target. */
  explicit Gesture(const DisplayObjectPtr& target);
  ~Gesture() override;

  /** Cancels a gesture under way without an Ended report. The fingers down now, and any that join
   *  them, are ignored until all of them have lifted; the next fingers start anew. */
  void reset();
  /** Ends the recognizer for good: no report ever after; its listeners on the target and the
   *  stage and the listeners registered on it are released. Destroying the target does the same. */
  void dispose();

  /** The target, or null once it is destroyed or the recognizer disposed. */
  DisplayObjectPtr target() const;
  bool disposed() const { return _disposed || _target.expired(); }
  /** Whether a gesture has begun and not yet ended. */
  bool inProgress() const { return _inProgress; }

 protected:
  struct Finger {
    int id;
    Point position;
  };
  /** The fingers followed, in the order they went down. */
  const std::vector<Finger>& fingers() const { return _fingers; }
  /** The mean position of the fingers (the origin when there are none). */
  Point centroid() const;

  /** A finger joined; it is the last of fingers(). */
  virtual void fingerAdded() = 0;
  /** One finger moved; fingers() holds the new positions. */
  virtual void fingersMoved() = 0;
  /** A finger lifted; fingers() no longer holds it. */
  virtual void fingerRemoved() = 0;
  /** Forgets the subclass's state of the gesture, without a report. */
  virtual void clearGesture() = 0;

  /** Sends the report to this recognizer's listeners; Began and Ended move inProgress(). Returns
   *  false when a listener reset or disposed the recognizer meanwhile: the caller then stops. */
  bool report(GestureEvent& event);

 private:
  void pointerDown(MouseEvent& event);
  void pointerMove(MouseEvent& event);
  void pointerUp(MouseEvent& event);
  Finger* find(int id);
  void listenToStage(const std::shared_ptr<Stage>& stage);
  void stopListeningToStage();
  /** Drops every finger and the gesture's state, without a report. */
  void forgetFingers();
  void releaseInput();

  /** Owns the weak registrations: they die with the recognizer. */
  std::shared_ptr<Object> _lifetime = std::make_shared<Object>();
  std::weak_ptr<DisplayObject> _target;
  std::weak_ptr<Stage> _stage;
  std::vector<ListenerId> _targetListeners;
  std::vector<ListenerId> _stageMoveListeners;
  std::vector<ListenerId> _stageUpListeners;
  std::vector<Finger> _fingers;
  /** Set by reset() while fingers are down: they are followed but make no gesture. */
  bool _ignoring = false;
  bool _inProgress = false;
  bool _disposed = false;
  /** Advances at every reset and disposal, so a report can tell whether a listener did either. */
  std::uint64_t _epoch = 0;
};

}  // namespace platform
