/*
 * Creates tweens and delayed calls, keeps them in one list and steps them against the loop's
 * clock. The public makers all end in add(), which works out the times and starts the tween at
 * once when it has no delay; otherwise update() starts it when its time comes. Starting settles
 * which tween owns a property, and update() then steps each active tween and completes those at
 * their end. Ended tweens leave the list after the pass, since callbacks may change the list
 * during it.
 */
#include "platform/tween/Tweens.h"

#include <cmath>
#include <stdexcept>

namespace platform {
namespace {

constexpr double kToleranceMs = 1e-6;

double checkedSeconds(double seconds, const char* what) {
  if (!std::isfinite(seconds) || seconds < 0) {
    throw std::invalid_argument(std::string("A tween's ") + what + " must be a finite number of seconds, 0 or more.");
  }
  return seconds;
}

}  // namespace

Tweens& Tweens::main() {
  static Tweens engine(Loop::main());
  return engine;
}

Tweens::Tweens(const Loop& loop) : _loop(loop) {}

TweenPtr Tweens::to(const DisplayObjectPtr& target, double seconds, const TweenTo& values, TweenOptions options) {
  if (!target) throw std::invalid_argument("A tween needs a target.");
  // The tween steps only while its target is alive, so the accessors may hold it by address.
  DisplayObject* object = target.get();
  std::vector<Tween::Property> properties;
  auto track = [&](const char* key, const std::optional<double>& end, double (DisplayObject::*get)() const,
                 void (DisplayObject::*set)(double)) {
    // An unset value adds no track, so running tweens of that property are left alone.
    if (!end) return;
    properties.push_back({key, [object, get] { return (object->*get)(); },
                          [object, set](double v) { (object->*set)(v); }, *end});
  };
  track("x", values.x, &DisplayObject::x, &DisplayObject::setX);
  track("y", values.y, &DisplayObject::y, &DisplayObject::setY);
  track("scaleX", values.scaleX, &DisplayObject::scaleX, &DisplayObject::setScaleX);
  track("scaleY", values.scaleY, &DisplayObject::scaleY, &DisplayObject::setScaleY);
  track("rotation", values.rotation, &DisplayObject::rotation, &DisplayObject::setRotation);
  track("width", values.width, &DisplayObject::width, &DisplayObject::setWidth);
  track("height", values.height, &DisplayObject::height, &DisplayObject::setHeight);
  if (values.alpha) {
    // Copied out here because options is moved into add() below, while the setter lives as long as
    // the tween.
    const bool autoAlpha = options.autoAlpha;
    properties.push_back({"alpha", [object] { return object->alpha(); },
                          [object, autoAlpha](double v) {
                            object->setAlpha(v);
                            // Reads alpha back from the object, so visibility follows the value it
                            // actually holds rather than the one passed in.
                            if (autoAlpha) object->setVisible(object->alpha() > 0);
                          },
                          *values.alpha});
  }
  return add(target, std::move(properties), seconds, std::move(options));
}

TweenPtr Tweens::toProperty(const WeakObject& owner, std::string key, std::function<double()> get,
                            std::function<void(double)> set, double end, double seconds, TweenOptions options) {
  // Neither ordering before the other means the owner is an empty pointer. An expired owner passes
  // this test and is dealt with in add().
  if (!owner.owner_before(WeakObject{}) && !WeakObject{}.owner_before(owner)) {
    throw std::invalid_argument("A property tween needs the object that owns the property.");
  }
  if (!get || !set) throw std::invalid_argument("A property tween needs a getter and a setter.");
  std::vector<Tween::Property> properties;
  properties.push_back({std::move(key), std::move(get), std::move(set), end});
  return add(owner, std::move(properties), seconds, std::move(options));
}

// A tween with no tracks and no duration, whose completion is the call. Even with a delay of 0, fn
// waits for the next update() and does not run in here.
TweenPtr Tweens::delayedCall(double seconds, std::function<void()> fn, WeakObject owner) {
  TweenOptions options;
  options.delay = seconds;
  options.onComplete = std::move(fn);
  return add(owner, {}, 0, std::move(options), true);
}

TweenPtr Tweens::add(const WeakObject& owner, std::vector<Tween::Property> properties, double seconds,
                     TweenOptions options, bool isCall) {
  const double durationMs = checkedSeconds(seconds, "duration") * 1000;
  // With the clock at 1000, a delay of 1 and a duration of 0.4, the tween starts at 2000 and ends
  // at 2400. Both values are read before options is moved.
  const double startMs = _loop.now() + checkedSeconds(options.delay, "delay") * 1000;
  auto tween = std::make_shared<Tween>(owner, std::move(properties), startMs, durationMs, std::move(options), isCall);
  // The owner is already gone: the caller still gets a tween, but an ended one that never enters
  // the list.
  if (tween->_owned && owner.expired()) {
    tween->kill();
    return tween;
  }
  _tweens.push_back(tween);
  // Without a delay the tween starts now; its first values are set at the next update.
  if (startMs <= _loop.now()) {
    // Holds the owner while the getters run, as they may reach it by plain address.
    auto keepAlive = owner.lock();
    start(*tween);
  }
  return tween;
}

void Tweens::start(Tween& tween) {
  for (auto& track : tween._tracks) {
    for (auto& other : _tweens) {
      // Tweens still waiting for their delay keep their properties; they take them over themselves
      // when they start.
      if (other.get() == &tween || !other->active() || !other->started() || other->_isCall) continue;
      if (other->isOf(tween._owner)) other->release(track.property.key);
    }
  }
  // Start values are read after the takeover, so the new tween carries on from wherever the old
  // one left the property.
  tween.begin();
}

void Tweens::update(double nowMs) {
  if (_updating) throw std::logic_error("Tweens cannot be updated from inside their own update.");
  _updating = true;
  // Clears the flag on every way out, an exception included; otherwise later updates would be
  // refused.
  struct Done {
    bool& updating;
    ~Done() { updating = false; }
  } done{_updating};
  // Over a snapshot: callbacks may start, kill or replace tweens as they run.
  const auto snapshot = _tweens;
  for (const auto& tween : snapshot) {
    if (!tween->active()) continue;
    // The strong reference lasts through the step and the completion, so a callback that drops the
    // last other reference cannot destroy the object under the setters.
    std::shared_ptr<const Object> owner;
    if (tween->_owned && !(owner = tween->_owner.lock())) {
      tween->kill();
      continue;
    }
    if (!tween->started()) {
      // Time is measured from the planned start, not from this update: a 400 ms tween due at 2000
      // and first stepped at 2016 is already 4% along.
      if (nowMs + kToleranceMs < tween->_startMs) continue;
      start(*tween);
    }
    // A callback inside step() may have killed the tween, and then its completion must not run.
    if (tween->step(nowMs) && tween->active()) tween->complete();
  }
  std::erase_if(_tweens, [](const TweenPtr& t) { return !t->active(); });
}

void Tweens::killTweensOf(const Object* object) {
  if (!object) return;
  const WeakObject target = object->weak_from_this();
  for (auto& tween : _tweens) {
    if (!tween->_isCall && tween->isOf(target)) tween->kill();
  }
  // Erasing here is possible even during an update, which loops over its own copy of the list and
  // skips ended tweens.
  std::erase_if(_tweens, [](const TweenPtr& t) { return !t->active(); });
}

void Tweens::killAll() {
  for (auto& tween : _tweens) tween->kill();
  _tweens.clear();
}

bool Tweens::isTweening(const Object* object) const {
  if (!object) return false;
  const WeakObject target = object->weak_from_this();
  for (auto& tween : _tweens) {
    if (tween->active() && !tween->_isCall && tween->isOf(target)) return true;
  }
  return false;
}

}  // namespace platform
