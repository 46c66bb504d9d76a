/*
 * Shows a region's state through alpha, colour transform and filters, with _color at 0 meaning
 * uncoloured. setColor makes the region visible, reset hides it and reports to the delegate, and
 * indicateWrong shows it briefly until a timer hides it again. That timer is cancelled by a reset,
 * a new wrong tap or destroy.
 */
#include "app/containers/exercises/color/ColorableObject.h"

#include "app/interfaces/IExerciseDelegate.h"
#include "book/audio/AudioManager.h"
#include "core/utils/VisualUtil.h"
#include "core/utils/log.h"
#include "platform/time/CallLater.h"

namespace tavrin {

ColorableObject::ColorableObject() {
  setAlpha(0);
  // Drawn once when coloured and reused, so that a page of many multiplied regions redraws fast.
  setCacheAsBitmap(true);
}

void ColorableObject::initWithComponents() {
  ButtonWithContent::initWithComponents();
  _surface = getFirstChildOfType<platform::Shape>();
  if (!_surface) gr::vop::log("content error: a region without a shape to colour");
}

void ColorableObject::setColor(std::uint32_t color) {
  if (color == _color) return;
  _color = color;
  _colorTransform = platform::ColorTransform::solid(color);
  if (_surface) _surface->setColorTransform(_colorTransform);
  setAlpha(1);
  if (!_colorIsSolid) setBlendMode(platform::BlendMode::Multiply);
}

void ColorableObject::reset() {
  setAlpha(0);
  // Set directly, because setColor would make the region visible.
  _color = 0;
  // Uncoloured, so that a wrong tap shows the region's own look.
  if (_surface) _surface->setColorTransform({});
  cancelWrongGlow();
  setFilters({});
  // Reported last, so the delegate already finds the region uncoloured.
  if (auto delegate = _delegate.lock()) delegate->solvableUpdated(*this);
}

void ColorableObject::indicateWrong() {
  // Without this the earlier timer would end the new glow too soon: after wrong taps at 0 and 600
  // ms, the glow lasts until 1600 ms.
  cancelWrongGlow();
  setFilters({gr::vop::VisualUtil::RED_GF});
  setAlpha(1);
  // Held weakly, so the waiting timer does not keep the region alive.
  std::weak_ptr<ColorableObject> weak = self<ColorableObject>();
  _wrongGlowTimer = platform::callLater(
      WRONG_MS,
      [weak] {
        auto region = weak.lock();
        if (!region) return;
        region->_wrongGlowTimer = {};
        region->setFilters({});
        region->setAlpha(0);
      },
      weak);
}

bool ColorableObject::isSolved() const { return _isCorrect ? _color != 0 : _color == 0; }

void ColorableObject::refresh() {
  ButtonWithContent::refresh();
  reset();
  if (!_sound.empty()) gr::vop::zerva::AudioManager::stop(_sound);
}

void ColorableObject::destroy() {
  cancelWrongGlow();
  _delegate.reset();
  _surface.reset();
  ButtonWithContent::destroy();
}

void ColorableObject::cancelWrongGlow() {
  if (_wrongGlowTimer) platform::cancel(_wrongGlowTimer);
  _wrongGlowTimer = {};
}

}  // namespace tavrin
