#pragma once

#include <memory>
#include <vector>

#include "core/display/core/EventListener.h"
#include "core/display/path/Spot.h"
#include "platform/base/Object.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "core/utils/IntervalCall.h"

namespace tavrin {

class TraceObjectSegment;

/** How a stroke's paint is drawn. */
struct TracePaintSettings {
  static constexpr unsigned DEFAULT_COLOR = 0x006699;
  static constexpr double DEFAULT_THICKNESS = 64;

  unsigned color = DEFAULT_COLOR;
  double thickness = DEFAULT_THICKNESS;
  double alpha = 1;
  platform::CapsStyle cap = platform::CapsStyle::Round;
  /** The texture of the finished stroke, or null. */
  std::shared_ptr<const platform::BitmapData> successBitmap;
};

/** Paints a stroke along its chain of spots as the pointer follows it, runs the paint back when
 *  the stroke is cancelled, and paints the whole chain when it is finished. */
class TraceObjectPainter : public platform::Object {
 public:
  /** Every 32 ms the paint runs back by 4 spots. */
  static constexpr double RETRACT_MS = 32;
  static constexpr int RETRACT_STEP = 4;
  /** What the search answers for a pointer that strayed from the stroke. */
  static constexpr int STRAY = -2;

  /** Fills the defaults: a colour or thickness or alpha of 0 is the default one; only the low
   *  24 bits of the colour count. */
  TraceObjectPainter(const std::shared_ptr<TraceObjectSegment>& owner, platform::ShapePtr paintShape,
                     std::shared_ptr<const std::vector<gr::vop::Spot>> spots, TracePaintSettings settings);

  /** reset, then follows the pointer's moves over the owner. */
  void startDrawing();
  /** Stops following the pointer; with retract, runs the paint back to nothing. */
  void stopDrawing(bool retract = false);
  /** Stops drawing and paints the whole chain as the finished stroke. */
  void completeLine();
  /** Stops the retraction and the moves, no spot reached, no paint. */
  void reset();
  /** Stops the retraction and the moves and drops its references. */
  void destroy();

  /** The index of the last spot reached; -1 when nothing is traced. */
  int activeSpotIndex() const { return _activeSpotIndex; }
  const TracePaintSettings& settings() const { return _settings; }
  bool isDrawing() const { return _drawing; }
  bool isRetracting() const { return _interval.running(); }
  /** The spot the pointer reaches from the spot reached so far, or STRAY. */
  static int search(const std::vector<gr::vop::Spot>& spots, int activeSpotIndex, const gr::vop::Spot& pointer,
                    double thickness);

  /** Runs the search for a pointer at the point (the owner's coordinates), paints up to the spot
   *  reached or cancels the stroke on a stray, and finishes the stroke at one of its last three
   *  spots. */
  void pointerMovedTo(const gr::vop::Spot& point);

 private:
  void onMouseMove(platform::Event& event);
  void retractStep();
  /** Clears the paint, then one line from spot 0 through the spot of that index (nothing below 1). */
  void drawUpTo(int index);
  void listenToMoves(bool on);

  std::weak_ptr<TraceObjectSegment> _owner;
  std::shared_ptr<const std::vector<gr::vop::Spot>> _spots;
  platform::ShapePtr _paintShape;
  int _activeSpotIndex = -1;
  gr::vop::IntervalCall _interval;
  TracePaintSettings _settings;
  gr::vop::EventListener _moveListener;
  bool _drawing = false;
};

}  // namespace tavrin
