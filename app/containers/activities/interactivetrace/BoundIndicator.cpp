/*
 * Animates a stroke marker by tweening its scale between 0, its placed scale and a smaller pulse
 * scale. Placement comes first: setBounds sizes the marker and initWithStage records the scale
 * that show and pulse return to.
 */
#include "app/containers/activities/interactivetrace/BoundIndicator.h"

#include "platform/tween/Tweens.h"

namespace tavrin {

BoundIndicator::BoundIndicator() { reset(); }

void BoundIndicator::setBounds(const platform::Rectangle& rectangle) {
  // The constructor leaves the scale at 0, so it must be 1 again before the base measures and
  // sizes the drawing.
  setScaleX(1);
  setScaleY(1);
  ComponentWithPH::setBounds(rectangle);
}

void BoundIndicator::initWithStage(platform::Event* event) {
  ComponentWithPH::initWithStage(event);
  _initialScale = scaleX();
  _placedWidth = width();
  _scaleRecorded = true;
}

// Once recorded, the stored width is used, since the live width follows the current scale and
// shrinks with it.
double BoundIndicator::placedWidth() const { return _scaleRecorded ? _placedWidth : width(); }

void BoundIndicator::show() {
  platform::TweenOptions options;
  options.ease = platform::ease::bounceOut;
  platform::Tweens::main().to(self<platform::DisplayObject>(), SHOW_SECONDS,
                              {.scaleX = _initialScale, .scaleY = _initialScale}, std::move(options));
  std::weak_ptr<BoundIndicator> weak = self<BoundIndicator>();
  _interval.start(PULSE_MS, self<BoundIndicator>(), [weak] {
    if (auto marker = weak.lock()) marker->pulse();
  });
}

void BoundIndicator::pulse() {
  std::weak_ptr<BoundIndicator> weak = self<BoundIndicator>();
  platform::TweenOptions shrink;
  // Growing back is chained to the end of the shrink, so the two tweens never compete for the
  // scale.
  shrink.onComplete = [weak] {
    auto marker = weak.lock();
    if (!marker) return;
    platform::TweenOptions grow;
    grow.ease = platform::ease::bounceOut;
    platform::Tweens::main().to(marker, SHOW_SECONDS, {.scaleX = marker->_initialScale, .scaleY = marker->_initialScale},
                                std::move(grow));
  };
  // A placed scale of 0.5 pulses down to 0.3.
  const double small = _initialScale * PULSE_SCALE;
  platform::Tweens::main().to(self<platform::DisplayObject>(), HIDE_SECONDS, {.scaleX = small, .scaleY = small},
                              std::move(shrink));
}

void BoundIndicator::hide() {
  _interval.stop();
  platform::Tweens::main().to(self<platform::DisplayObject>(), HIDE_SECONDS, {.scaleX = 0.0, .scaleY = 0.0});
}

void BoundIndicator::reset() {
  // Tweens are killed before the scale is set, or a running one would overwrite the 0. The raw
  // pointer lets the constructor call this before a shared pointer owns the marker.
  platform::Tweens::main().killTweensOf(this);
  _interval.stop();
  setScaleX(0);
  setScaleY(0);
}

void BoundIndicator::destroy() {
  _interval.stop();
  platform::Tweens::main().killTweensOf(this);
  ComponentWithPH::destroy();
}

}  // namespace tavrin
