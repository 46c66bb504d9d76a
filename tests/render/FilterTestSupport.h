#pragma once

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "platform/display/Container.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/render/SceneDrawer.h"

namespace platform::testing {

/** A stage drawn by a scene drawer of its own onto a transparent surface, so that effects can be
 *  read as they are (alpha included) and the drawer's filter runs counted. */
struct FilterScene {
  explicit FilterScene(int width = 64, int height = 64, double scale = 1)
      : stage(std::make_shared<Stage>(width, height)),
        pixelWidth(int(width * scale)),
        pixelHeight(int(height * scale)),
        scale(scale),
        surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelWidth, pixelHeight)) {}
  FilterScene(const FilterScene&) = delete;
  FilterScene& operator=(const FilterScene&) = delete;
  ~FilterScene() { cairo_surface_destroy(surface); }

  /** A shape holding one filled rectangle, added to `parent` (the stage when null). */
  std::shared_ptr<Shape> rect(unsigned rgb, double x, double y, double w, double h, double alpha = 1,
                              std::shared_ptr<Container> parent = nullptr) {
    auto shape = std::make_shared<Shape>();
    shape->graphics().beginFill(rgb, alpha);
    shape->graphics().drawRect(x, y, w, h);
    shape->graphics().endFill();
    (parent ? parent : stage)->addChild(shape);
    return shape;
  }

  void draw() {
    cairo_t* cr = cairo_create(surface);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    drawer.beginFrame();
    drawer.draw(cr, pixelWidth, pixelHeight, *stage, Matrix::scaling(scale, scale), scale);
    drawer.endFrame();
    cairo_destroy(cr);
    cairo_surface_flush(surface);
  }

  /** The premultiplied pixel, 0xAARRGGBB. */
  std::uint32_t at(int x, int y) const {
    const unsigned char* data = cairo_image_surface_get_data(surface);
    return reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(surface))[x];
  }
  int alpha(int x, int y) const { return int(at(x, y) >> 24); }
  /** The pixel's colour without its alpha, 0xFFRRGGBB (black where transparent). */
  std::uint32_t colour(int x, int y) const {
    std::uint32_t p = at(x, y), a = p >> 24;
    if (a == 0) return 0xFF000000;
    auto straight = [&](int shift) { return std::min<std::uint32_t>(255, (((p >> shift) & 0xFF) * 255 + a / 2) / a); };
    return 0xFF000000 | straight(16) << 16 | straight(8) << 8 | straight(0);
  }

  StagePtr stage;
  int pixelWidth, pixelHeight;
  double scale;
  SceneDrawer drawer;
  cairo_surface_t* surface;
};

}  // namespace platform::testing
