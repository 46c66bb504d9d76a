#pragma once

#include "book/display/components/ComponentWithPH.h"
#include "core/utils/IntervalCall.h"

namespace tavrin {

/** The start or end marker of a traced stroke. It rests at scale 0; shown, it bounces in to the
 *  scale its placeholder gave it and pulses every 4 s until it is hidden or reset. */
class BoundIndicator : public gr::vop::zerva::ComponentWithPH {
 public:
  static constexpr double SHOW_SECONDS = 0.6;
  static constexpr double HIDE_SECONDS = 0.3;
  static constexpr double PULSE_MS = 4000;
  static constexpr double PULSE_SCALE = 0.6;

  /** Starts at scale 0. */
  BoundIndicator();

  /** Takes the size from its drawing at scale 1: the size of an object at scale 0 cannot be set. */
  void setBounds(const platform::Rectangle& rectangle) override;

  /** Bounces in to initialScale and starts the pulse. */
  void show();
  /** Shrinks to 0; the pulse stops. */
  void hide();
  /** Stops its tweens where they are and the pulse; scale 0 at once. */
  void reset();
  /** Stops the pulse and the tweens, then the base destroy. */
  void destroy() override;

  /** The scale its placeholder gave it, recorded when it reached the stage. */
  double initialScale() const { return _initialScale; }
  /** Its width at its rest scale, whatever scale it shows now. */
  double placedWidth() const;
  bool isPulsing() const { return _interval.running(); }

 protected:
  /** The base's, then records the placed scale as initialScale. */
  void initWithStage(platform::Event* event = nullptr) override;

 private:
  void pulse();

  gr::vop::IntervalCall _interval;
  double _initialScale = 1;
  bool _scaleRecorded = false;
  double _placedWidth = 0;
};

}  // namespace tavrin
