#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Object.h"
#include "platform/tween/Ease.h"

namespace platform {

struct TweenOptions {
  Ease ease = ::platform::ease::expoOut;
  /** Seconds before the tween starts and reads its start values. */
  double delay = 0;
  /** Runs after the final values are set; never for a tween that is killed or replaced. */
  std::function<void()> onComplete = {};
  /** Runs after each step's values are set. */
  std::function<void()> onUpdate = {};
  /** An alpha tween shows its object while alpha is above 0 and hides it once alpha is 0. */
  bool autoAlpha = true;
};

/** One animation of numeric properties of one owner, made and stepped by a Tweens engine. It holds
 *  its owner weakly and ends silently once the owner is gone. */
class Tween {
 public:
  /** A property to move: its name (a newer tween of the owner replaces an older one by name),
   *  how to read and write it, and where it ends. */
  struct Property {
    std::string key;
    std::function<double()> get;
    std::function<void(double)> set;
    double end = 0;
  };

  /** A tween without an owner runs whatever happens to other objects (a plain delayed call). */
  Tween(WeakObject owner, std::vector<Property> properties, double startMs, double durationMs,
        TweenOptions options, bool isCall = false);

  /** Stops the tween where it is; its completion never runs. */
  void kill() { _ended = true; }
  /** True until it completes or is killed. */
  bool active() const { return !_ended; }

 private:
  friend class Tweens;
  struct Track {
    Property property;
    double start = 0;
    bool live = true;
  };
  bool started() const { return _started; }
  bool isOf(const WeakObject& object) const;
  /** Reads the start values. */
  void begin();
  /** Sets the values for the time; true once the end is reached. */
  bool step(double nowMs);
  /** Marks it ended, then runs its completion. */
  void complete();
  /** Gives up the property to a newer tween; the tween is killed once it has none left. */
  void release(std::string_view key);

  WeakObject _owner;
  bool _owned;
  bool _isCall;
  std::vector<Track> _tracks;
  double _startMs;
  double _durationMs;
  TweenOptions _options;
  bool _started = false;
  bool _ended = false;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace platform
