/*
 * Draws one straight stroke that is redrawn in full, with the current size and color, whenever its
 * end point moves.
 */
#include "book/containers/games/cryptex/CryptexLine.h"

#include <memory>

#include "platform/display/filters/GlowFilter.h"

namespace gr::vop::zerva {

CryptexLine::CryptexLine(double x, double y, std::int32_t size, unsigned color) : size(size), color(color) {
  setX(x);
  setY(y);
  setMouseEnabled(false);
  setMouseChildren(false);
  platform::GlowFilter::Settings glow;
  glow.color = 0x000000;
  glow.alpha = 1;
  glow.blurX = 4;
  glow.blurY = 4;
  glow.strength = 1;
  glow.quality = 1;
  glow.inner = true;
  setFilters({std::make_shared<platform::GlowFilter>(glow)});
  setBlendMode(platform::BlendMode::Multiply);
}

// Clearing first keeps earlier strokes of a drag from piling up. The point becomes local: a line
// at x 40 asked for x 100 draws to 60.
void CryptexLine::moveTo(double x, double y) {
  graphics().clear();
  graphics().lineStyle(size, color);
  graphics().moveTo(0, 0);
  graphics().lineTo(x - this->x(), y - this->y());
}

void CryptexLine::destroy() {
  word = nullptr;
  CoreMC::destroy();
}

}  // namespace gr::vop::zerva
