/*
 * Builds a stroke from its display children and settings, then runs it as a small cycle: armed,
 * drawing, and either cancelled back to armed or completed and switched off. Presses, releases and
 * leaving are handled here, while the painter follows the moves and calls back cancelInteraction
 * or drawingComplete. The chain of spots is one vector shared with the painter, filled in place
 * before the painter is made. The existence of the painter marks the stroke as built, so an
 * earlier activation is remembered and carried out at the end of the build.
 */
#include "app/containers/activities/interactivetrace/TraceObjectSegment.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/containers/activities/interactivetrace/TracePathContainer.h"
#include "book/audio/AudioManager.h"
#include "core/display/path/ShapePathParser.h"
#include "core/utils/log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MouseEvent.h"

namespace tavrin {

using gr::vop::Spot;

namespace {

/** A key of the settings record, or null when absent or not convertible. */
template <class Convert>
auto settingOr(const platform::Value& settings, std::string_view key, decltype(Convert{}(platform::Value())) fallback) {
  // Settings that are no record, a missing key and a null value all give the fallback silently; a
  // value that fails to convert is logged first.
  const platform::Value* value = settings.isRecord() ? settings.find(key) : nullptr;
  if (!value || value->isNull()) return fallback;
  try {
    return Convert{}(*value);
  } catch (const platform::ValueError&) {
    gr::vop::log("content error: the stroke setting is not understood", std::string(key));
    return fallback;
  }
}

// The converter's return type also fixes the type of the fallback in settingOr.
struct AsNumber {
  double operator()(const platform::Value& v) const { return v.toNumber(); }
};
struct AsUint {
  std::uint32_t operator()(const platform::Value& v) const { return v.toUint(); }
};
struct AsBool {
  bool operator()(const platform::Value& v) const { return v.toBool(); }
};
struct AsText {
  std::string operator()(const platform::Value& v) const { return v.toText(); }
};

// The match is exact, so "Square" with a capital gives round caps, as does an unknown name.
platform::CapsStyle capsStyle(const std::string& name) {
  if (name == "none" || name == "butt") return platform::CapsStyle::None;
  if (name == "square") return platform::CapsStyle::Square;
  return platform::CapsStyle::Round;
}

}  // namespace

// Call before the stroke is built: the build reads the paint settings once and writes the
// worked-out start radius back into this record.
void TraceObjectSegment::setSettings(const platform::Value& settings) {
  _settings = settings.isRecord() ? settings : platform::Value::record();
}

bool TraceObjectSegment::isConsecutive() const { return settingOr<AsBool>(_settings, "isConsecutive", false); }

const std::vector<Spot>& TraceObjectSegment::spots() const { return *_spots; }

int TraceObjectSegment::allowedTouchRadius() const {
  // The cast cuts the fraction off: a radius of 26.4 counts as 26.
  return static_cast<int>(settingOr<AsNumber>(_settings, "allowedTouchRadius", 0.0));
}

void TraceObjectSegment::initWithComponents() {
  ControllerWithPH::initWithComponents();
  // With a single marker both searches find the same one, which is why the later code compares the
  // two before hiding the end marker.
  _startIndicator = getFirstChildOfType<BoundIndicator>();
  _endIndicator = getLastChildOfType<BoundIndicator>();
  if (!_startIndicator) gr::vop::log("content error: a stroke without markers");
  // Read while the markers still stand at their placed size: deactivating puts them to scale 0.
  _settings.set("allowedTouchRadius", workOutTouchRadius());
  const double markerAlpha = settingOr<AsBool>(_settings, "hideIndicators", false) ? 0 : 1;
  if (_startIndicator) _startIndicator->setAlpha(markerAlpha);
  if (_endIndicator) _endIndicator->setAlpha(markerAlpha);

  buildChain();

  auto paint = std::make_shared<platform::Shape>();
  // Looked up before the paint is inserted at index 0, which moves the area to index 1. A guide or
  // marker found in this place is not used as a mask, and the paint then goes unmasked.
  platform::DisplayObjectPtr area = numChildren() > 0 ? getChildAt(0) : nullptr;
  if (!area || std::dynamic_pointer_cast<TracePathContainer>(area) || std::dynamic_pointer_cast<BoundIndicator>(area)) {
    gr::vop::log("content error: a stroke without its stroke area as first child");
  } else {
    paint->setMask(area);
  }
  addChildAt(paint, 0);

  TracePaintSettings paintSettings;
  // The zero fallbacks are not painted as such: the painter's constructor turns them into its
  // defaults.
  paintSettings.color = settingOr<AsUint>(_settings, "color", 0u);
  paintSettings.thickness = settingOr<AsNumber>(_settings, "thickness", 0.0);
  paintSettings.alpha = settingOr<AsNumber>(_settings, "alpha", 0.0);
  paintSettings.cap = capsStyle(settingOr<AsText>(_settings, "cap", std::string()));
  // The bitmap serves as a fill for the finished stroke, so its data is kept and the child itself
  // is taken off the display.
  if (auto texture = getFirstChildOfType<platform::Bitmap>()) {
    paintSettings.successBitmap = texture->bitmapData();
    removeChild(texture.get());
  }
  _painter = std::make_shared<TraceObjectPainter>(self<TraceObjectSegment>(), paint, _spots, paintSettings);

  // Saved first because deactivate clears the flag.
  const bool activationWaited = _activateOnInit;
  deactivate();
  if (activationWaited) activate();
}

// A radius given above 0 wins, then 0.8 of the start marker's width, so a marker 50 wide gives 40.
double TraceObjectSegment::workOutTouchRadius() {
  const double given = settingOr<AsNumber>(_settings, "allowedTouchRadius", 0.0);
  if (given > 0) return given;
  if (_startIndicator) return _startIndicator->placedWidth() * TOUCH_RADIUS_FACTOR;
  // Without a marker the stroke would never start: the paint's width stands in for it.
  const double thickness = settingOr<AsNumber>(_settings, "thickness", 0.0);
  return thickness > 0 ? thickness : TracePaintSettings::DEFAULT_THICKNESS;
}

void TraceObjectSegment::buildChain() {
  _spots->clear();
  for (const auto& child : children()) {
    auto guide = std::dynamic_pointer_cast<TracePathContainer>(child);
    if (!guide) continue;
    // The shape is null until the guide's own initWithComponents has run, so such a guide adds no
    // spots.
    if (!guide->shape()) continue;
    gr::vop::ShapePathParser parser(*guide, SPOTS_DISTANCE);
    const auto& chain = parser.getSpots();
    _spots->insert(_spots->end(), chain.begin(), chain.end());
  }
  // Reversed after all guides are joined: guides giving A, B and C, D end as D, C, B, A, so the
  // order of the guides turns round as well.
  if (settingOr<AsBool>(_settings, "reverse", false)) std::reverse(_spots->begin(), _spots->end());
  // The painter finishes at an index above size - 4; with three spots that would already hold at
  // index 0.
  if (_spots->size() < MIN_SPOTS) {
    gr::vop::log("content error: a stroke's guide gives fewer than 4 points, a press finishes it",
                 static_cast<int>(_spots->size()));
  }
}

void TraceObjectSegment::activate() {
  ControllerWithPH::activate();
  if (!_painter) {
    _activateOnInit = true;
    return;
  }
  takePointerInput(true);
  if (_startIndicator) _startIndicator->show();
  // A lone marker is both start and end, and hiding it here would undo the show above.
  if (_endIndicator && _endIndicator != _startIndicator) _endIndicator->hide();
  addEventListener(platform::MouseEvent::MOUSE_DOWN, listener(&TraceObjectSegment::onMouseDown));
}

void TraceObjectSegment::deactivate() {
  ControllerWithPH::deactivate();
  // A deactivation that comes before the build thus withdraws a waiting activation.
  _activateOnInit = false;
  takePointerInput(false);
  removeEventListener(platform::MouseEvent::MOUSE_DOWN, listener(&TraceObjectSegment::onMouseDown));
  listenWhileDrawing(false);
  if (_startIndicator) _startIndicator->reset();
  if (_endIndicator) _endIndicator->reset();
}

void TraceObjectSegment::takePointerInput(bool on) {
  setMouseEnabled(on);
  setMouseChildren(on);
  setHandCursor(on);
}

void TraceObjectSegment::onMouseDown(platform::Event& event) {
  auto* mouse = dynamic_cast<platform::MouseEvent*>(&event);
  if (!mouse || !_painter) return;
  // Nothing can be followed on so short a chain, so the press completes the stroke and the figure
  // is not stuck on it.
  if (_spots->size() < MIN_SPOTS) {
    _painter->completeLine();
    drawingComplete();
    return;
  }
  platform::Point local = globalToLocal({mouse->stageX(), mouse->stageY()});
  if (Spot(local.x, local.y).isWithinRadius(_spots->front(), allowedTouchRadius())) initDrawing();
}

// A press during a retraction is fine: startDrawing resets the painter, which stops the retraction
// and starts from an empty paint.
void TraceObjectSegment::initDrawing() {
  if (!_painter) return;
  if (_startIndicator) _startIndicator->hide();
  if (_endIndicator) _endIndicator->show();
  _painter->startDrawing();
  listenWhileDrawing(true);
}

void TraceObjectSegment::onMouseUp(platform::Event&) { cancelInteraction(); }

void TraceObjectSegment::onRollOut(platform::Event&) {
  // The sound belongs to leaving the stroke; a stray found by the painter calls cancelInteraction
  // directly and stays silent.
  gr::vop::zerva::AudioManager::loadSound(WRONG_SOUND, true, true, true);
  cancelInteraction();
}

// Kept on only while drawing, otherwise passing over an armed but untouched stroke would sound as
// a mistake.
void TraceObjectSegment::listenWhileDrawing(bool on) {
  if (on) {
    addEventListener(platform::MouseEvent::MOUSE_UP, listener(&TraceObjectSegment::onMouseUp));
    addEventListener(platform::MouseEvent::ROLL_OUT, listener(&TraceObjectSegment::onRollOut));
  } else {
    removeEventListener(platform::MouseEvent::MOUSE_UP, listener(&TraceObjectSegment::onMouseUp));
    removeEventListener(platform::MouseEvent::ROLL_OUT, listener(&TraceObjectSegment::onRollOut));
  }
}

// The press listener is left in place, so the stroke can be started again at once.
void TraceObjectSegment::cancelInteraction() {
  listenWhileDrawing(false);
  if (_painter) _painter->stopDrawing(true);
  if (_startIndicator) _startIndicator->show();
  if (_endIndicator && _endIndicator != _startIndicator) _endIndicator->hide();
}

// Leaves pointer input and listeners as they are; deactivate takes care of those.
void TraceObjectSegment::reset() {
  if (_startIndicator) _startIndicator->reset();
  if (_endIndicator) _endIndicator->reset();
  if (_painter) _painter->reset();
}

void TraceObjectSegment::drawingComplete() {
  // Switched off before the event goes out, so a listener that activates this stroke again does
  // not have its work undone.
  deactivate();
  gr::vop::zerva::AudioManager::loadSound(CORRECT_SOUND, true, true, true);
  platform::Event complete(platform::Event::COMPLETE);
  dispatchEvent(complete);
}

void TraceObjectSegment::destroy() {
  _spots->clear();
  _startIndicator.reset();
  _endIndicator.reset();
  // The painter removes its move listener through this stroke, so it is destroyed before the base
  // is.
  if (_painter) _painter->destroy();
  _painter.reset();
  ControllerWithPH::destroy();
}

}  // namespace tavrin
