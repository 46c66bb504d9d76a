#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/time/Loop.h"
#include "platform/tween/Tween.h"

namespace platform {

/** End values of a display object's properties; those left unset are not tweened. */
struct TweenTo {
  std::optional<double> x = {}, y = {}, scaleX = {}, scaleY = {}, alpha = {}, rotation = {}, width = {}, height = {};
};

/** The tween engine: tweens and delayed calls, stepped once per stage frame by update().
 *  A tween made at time T with duration D (after its delay) ends at the first update at or after
 *  T + D. When a tween starts it takes its properties over from the running tweens of the same
 *  object, whose other properties keep running; an older tween left with nothing is dropped. */
class Tweens {
 public:
  /** The application's engine, on the main loop's clock. */
  static Tweens& main();

  explicit Tweens(const Loop& loop = Loop::main());
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  /** Tweens the target's properties to the given values, e.g. to(clip, 0.4, {.x = 10}, {.delay = 1}). */
  TweenPtr to(const DisplayObjectPtr& target, double seconds, const TweenTo& values, TweenOptions options = {});
  /** Tweens any numeric property of the owner, known by `key` for replacement. */
  TweenPtr toProperty(const WeakObject& owner, std::string key, std::function<double()> get,
                      std::function<void(double)> set, double end, double seconds, TweenOptions options = {});
  /** Calls fn once after the delay, unless the engine is cleared first or the owner is gone. */
  TweenPtr delayedCall(double seconds, std::function<void()> fn, WeakObject owner = {});

  /** Steps every tween to the time; called once per stage frame with the loop's clock. */
  void update(double nowMs);

  /** Stops the object's tweens where they are, without their completions; delayed calls bound to it
   *  are left to run. */
  void killTweensOf(const Object* object);
  void killTweensOf(const std::shared_ptr<const Object>& object) { killTweensOf(object.get()); }
  /** Stops every tween and delayed call of this engine. */
  void killAll();

  /** Whether the object has a tween running or waiting for its delay. */
  bool isTweening(const Object* object) const;
  bool isTweening(const std::shared_ptr<const Object>& object) const { return isTweening(object.get()); }

 private:
  TweenPtr add(const WeakObject& owner, std::vector<Tween::Property> properties, double seconds,
               TweenOptions options, bool isCall = false);
  /** Reads the tween's start values and takes its properties from the object's running tweens. */
  void start(Tween& tween);

  const Loop& _loop;
  std::vector<TweenPtr> _tweens;
  bool _updating = false;
};

}  // namespace platform
