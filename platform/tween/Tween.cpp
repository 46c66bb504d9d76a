/*
 * Moves a set of numeric properties from their start values to their end values and runs the
 * tween's callbacks. The engine calls begin() once, then step() at each update until it returns
 * true, then complete(). Kills and releases only set flags, which step() checks before each
 * setter.
 */
#include "platform/tween/Tween.h"

#include <algorithm>

#include "platform/base/Diagnostics.h"

namespace platform {
namespace {

// Frame times computed in floating point may fall a hair short of the instant they stand for.
constexpr double kToleranceMs = 1e-6;

// Compares ownership rather than addresses, so it still works once the object has expired.
bool sameObject(const WeakObject& a, const WeakObject& b) { return !a.owner_before(b) && !b.owner_before(a); }

}  // namespace

Tween::Tween(WeakObject owner, std::vector<Property> properties, double startMs, double durationMs,
             TweenOptions options, bool isCall)
    : _owner(std::move(owner)),
      _owned(!sameObject(_owner, WeakObject{})),
      _isCall(isCall),
      _startMs(startMs),
      _durationMs(durationMs),
      _options(std::move(options)) {
  for (auto& p : properties) _tracks.push_back({std::move(p)});
  if (!_options.ease) _options.ease = ease::expoOut;
}

bool Tween::isOf(const WeakObject& object) const { return _owned && sameObject(_owner, object); }

void Tween::begin() {
  _started = true;
  for (auto& track : _tracks) {
    // Until the getter has given a value the start equals the end, so a failed read leaves the
    // track at its end value.
    track.start = track.property.end;
    guarded([&] { track.start = track.property.get(); });
  }
}

bool Tween::step(double nowMs) {
  // A zero duration is at its end as soon as it starts, before the division below matters.
  const bool atEnd = nowMs + kToleranceMs >= _startMs + _durationMs;
  const double t = atEnd ? 1 : std::clamp((nowMs - _startMs) / _durationMs, 0.0, 1.0);
  double share = 1;
  if (!atEnd) guarded([&] { share = _options.ease(t); });
  // A setter may start another tween, which takes properties from this one: each is checked in turn.
  for (auto& track : _tracks) {
    if (!track.live || !active()) continue;
    const double value = atEnd ? track.property.end : track.start + (track.property.end - track.start) * share;
    guarded([&] { track.property.set(value); });
  }
  if (_options.onUpdate && active()) guarded(_options.onUpdate);
  return atEnd;
}

void Tween::complete() {
  _ended = true;
  if (_options.onComplete) guarded(_options.onComplete);
}

void Tween::release(std::string_view key) {
  bool released = false;
  for (auto& track : _tracks) {
    if (track.live && track.property.key == key) {
      // Flagged rather than erased, because a setter run by step() can lead here while step() is
      // looping over these tracks.
      track.live = false;
      released = true;
    }
  }
  if (released && std::none_of(_tracks.begin(), _tracks.end(), [](const Track& t) { return t.live; })) kill();
}

}  // namespace platform
