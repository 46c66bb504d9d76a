#pragma once

#include <memory>
#include <vector>

#include "app/containers/activities/interactivetrace/BoundIndicator.h"
#include "app/containers/activities/interactivetrace/TraceObjectPainter.h"
#include "book/display/components/ControllerWithPH.h"
#include "core/display/path/Spot.h"
#include "platform/display/Shape.h"
#include "platform/reflect/Value.h"

namespace tavrin {

/** One stroke of a traced letter. Its first child is the stroke area, the mask of its paint; its
 *  guides give its chain of spots; its first and last markers show where it starts and ends. A
 *  press near the first spot starts the paint, which follows the pointer along the chain; straying
 *  or letting go runs it back, leaving the stroke also sounds "shortWrong.mp3"; reaching one of
 *  the last three spots paints the stroke whole, sounds "shortCorrect.mp3" and sends "complete". */
class TraceObjectSegment : public gr::vop::zerva::ControllerWithPH {
 public:
  static constexpr int SPOTS_DISTANCE = 10;
  /** A chain shorter than this cannot be traced: a press anywhere finishes it. */
  static constexpr std::size_t MIN_SPOTS = 4;
  static constexpr double TOUCH_RADIUS_FACTOR = 0.8;
  static constexpr const char* CORRECT_SOUND = "shortCorrect.mp3";
  static constexpr const char* WRONG_SOUND = "shortWrong.mp3";

  TraceObjectSegment() = default;

  /** The settings record (thickness, color, alpha, cap, isConsecutive, hideIndicators,
   *  allowedTouchRadius, reverse), replacing the one before; a value that is no record is none. */
  void setSettings(const platform::Value& settings);

  /** Takes presses, with a hand over it; the start marker shows, the end marker hides. Before the
   *  stroke is built, the activation waits for it. */
  void activate() override;
  /** No pointer input; both markers reset. The paint stays. */
  void deactivate() override;
  /** Starts the paint: the end marker shows, the start marker hides; a release or leaving cancels. */
  void initDrawing();
  /** The paint runs back and the stroke waits for a new press at its start. */
  void cancelInteraction();
  /** Both markers and the paint reset. */
  void reset();
  /** Deactivates, sounds "shortCorrect.mp3" (stopping every other sound) and sends "complete". */
  void drawingComplete();
  /** Drops the chain and the markers, destroys the painter, then the base destroy. */
  void destroy() override;

  bool isConsecutive() const;
  const platform::Value& settings() const { return _settings; }
  const std::vector<gr::vop::Spot>& spots() const;
  const std::shared_ptr<BoundIndicator>& startIndicator() const { return _startIndicator; }
  const std::shared_ptr<BoundIndicator>& endIndicator() const { return _endIndicator; }
  const std::shared_ptr<TraceObjectPainter>& painter() const { return _painter; }
  /** The whole-number start radius worked out when the stroke was built. */
  int allowedTouchRadius() const;

 protected:
  /** Builds the stroke: markers, start radius, chain, paint under its mask, painter; ends
   *  deactivated (or active, when an activation came first). */
  void initWithComponents() override;

 private:
  void onMouseDown(platform::Event& event);
  void onMouseUp(platform::Event& event);
  void onRollOut(platform::Event& event);
  void listenWhileDrawing(bool on);
  void takePointerInput(bool on);
  void buildChain();
  double workOutTouchRadius();

  std::shared_ptr<std::vector<gr::vop::Spot>> _spots = std::make_shared<std::vector<gr::vop::Spot>>();
  std::shared_ptr<BoundIndicator> _startIndicator;
  std::shared_ptr<BoundIndicator> _endIndicator;
  std::shared_ptr<TraceObjectPainter> _painter;
  platform::Value _settings = platform::Value::record();
  bool _activateOnInit = false;
};

}  // namespace tavrin
