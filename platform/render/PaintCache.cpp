#include "platform/render/PaintCache.h"

#include <algorithm>

#include "platform/render/CairoMatrix.h"

namespace platform {
namespace {

cairo_extend_t toCairo(SpreadMethod spread) {
  switch (spread) {
    case SpreadMethod::Reflect: return CAIRO_EXTEND_REFLECT;
    case SpreadMethod::Repeat: return CAIRO_EXTEND_REPEAT;
    case SpreadMethod::Pad: break;
  }
  return CAIRO_EXTEND_PAD;
}

cairo_pattern_t* createGradient(const Gradient& g, double alpha) {
  if (g.stops.empty() || !isDrawable(g.matrix)) return nullptr;
  cairo_pattern_t* p = g.type == Gradient::Type::Linear ? cairo_pattern_create_linear(g.x1, g.y1, g.x2, g.y2)
                                                        : cairo_pattern_create_radial(g.fx, g.fy, 0, g.cx, g.cy, g.r);
  for (const auto& s : g.stops) {
    cairo_pattern_add_color_stop_rgba(p, std::clamp(s.offset, 0.0, 1.0), ((s.color >> 16) & 0xFF) / 255.0,
                                      ((s.color >> 8) & 0xFF) / 255.0, (s.color & 0xFF) / 255.0,
                                      std::clamp(s.alpha, 0.0, 1.0) * alpha);
  }
  cairo_pattern_set_extend(p, toCairo(g.spread));
  // The gradient is defined in its own space and placed in the shape's by its matrix; cairo wants
  // the way back, from the shape's space to the gradient's.
  cairo_matrix_t m = toCairo(g.matrix.inverted());
  cairo_pattern_set_matrix(p, &m);
  if (cairo_pattern_status(p) != CAIRO_STATUS_SUCCESS) {
    cairo_pattern_destroy(p);
    return nullptr;
  }
  return p;
}

}  // namespace

PaintCache::~PaintCache() {
  for (auto& [key, e] : _gradients) release(e);
  for (auto& [key, e] : _bitmaps) release(e);
}

void PaintCache::release(GradientEntry& e) {
  if (e.pattern) cairo_pattern_destroy(e.pattern);
  e.pattern = nullptr;
}

void PaintCache::release(BitmapEntry& e) {
  if (e.pattern) cairo_pattern_destroy(e.pattern);
  if (e.surface) cairo_surface_destroy(e.surface);
  e.pattern = nullptr;
  e.surface = nullptr;
}

cairo_pattern_t* PaintCache::gradient(const std::shared_ptr<const Gradient>& gradient, double alpha) {
  if (!gradient) return nullptr;
  GradientEntry& e = _gradients[gradient.get()];
  // The address may belong to a new gradient once the old one is gone.
  bool same = !e.source.owner_before(gradient) && !gradient.owner_before(e.source) && !e.source.expired();
  if (same && e.alpha == alpha) return e.pattern;
  release(e);
  e.source = gradient;
  e.alpha = alpha;
  e.pattern = createGradient(*gradient, alpha);
  return e.pattern;
}

cairo_pattern_t* PaintCache::bitmap(const std::shared_ptr<const BitmapData>& data) {
  if (!data || data->width() <= 0 || data->height() <= 0) return nullptr;
  for (auto* log : _logs) log->push_back({data, data->revision()});
  BitmapEntry& e = _bitmaps[data.get()];
  bool same = !e.source.owner_before(data) && !data.owner_before(e.source) && !e.source.expired();
  if (same && e.pattern) {
    if (e.revision != data->revision()) {
      // The surface shares the pixels; cairo only needs to forget what it may have derived.
      cairo_surface_mark_dirty(e.surface);
      e.revision = data->revision();
    }
    return e.pattern;
  }
  release(e);
  e.source = data;
  e.revision = data->revision();
  // Cairo only reads a surface used as a source, so the const pixels are safe to hand over.
  auto* pixels = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(data->pixels()));
  e.surface = cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, data->width(), data->height(),
                                                  data->width() * 4);
  e.pattern = cairo_pattern_create_for_surface(e.surface);
  if (cairo_pattern_status(e.pattern) != CAIRO_STATUS_SUCCESS) {
    release(e);
    return nullptr;
  }
  return e.pattern;
}

void PaintCache::logUses(const std::vector<BitmapUse>& uses) {
  for (auto* log : _logs) log->insert(log->end(), uses.begin(), uses.end());
}

void PaintCache::sweep() {
  auto eraseExpired = [](auto& map) {
    for (auto it = map.begin(); it != map.end();) {
      if (it->second.source.expired()) {
        release(it->second);
        it = map.erase(it);
      } else {
        ++it;
      }
    }
  };
  eraseExpired(_gradients);
  eraseExpired(_bitmaps);
}

}  // namespace platform
