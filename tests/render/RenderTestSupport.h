/*
 * Gives the render tests a small stage with its own renderer, named colours in 0xAARRGGBB form and
 * a tolerant colour comparison. A test adds objects to a Scene, calls draw() and then reads
 * surface pixels with at(), which shows the last drawn frame and not later changes.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"

namespace platform::testing {

constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kGreen = 0xFF00FF00;
constexpr std::uint32_t kBlue = 0xFF0000FF;

inline std::string hex(std::uint32_t argb) {
  // "0x" and eight digits take 10 characters and the terminator one more.
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", argb);
  return text;
}

/** Every channel of the pixel within `tolerance` of the expected 0xAARRGGBB. */
inline ::testing::AssertionResult colourNear(std::uint32_t actual, std::uint32_t expected, int tolerance = 3) {
  for (int shift = 0; shift < 32; shift += 8) {
    // The channels become signed ints first, because an unsigned difference would wrap when actual
    // is below expected.
    int a = int((actual >> shift) & 0xFF), e = int((expected >> shift) & 0xFF);
    if (std::abs(a - e) > tolerance) {
      return ::testing::AssertionFailure() << hex(actual) << " is not " << hex(expected) << " (within " << tolerance
                                           << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

/** A stage drawn 1:1 into a surface of its own size. */
struct Scene {
  explicit Scene(int width = 32, int height = 32, unsigned color = 0xFFFFFF)
      : stage(std::make_shared<Stage>(width, height)), renderer(width, height) {
    stage->setColor(color);
  }

  // With no parent the object goes on the stage. It joins the tree before it has any drawing, so
  // the caller fills it in afterwards.
  template <class T = Shape>
  std::shared_ptr<T> add(std::shared_ptr<Container> parent = nullptr) {
    auto object = std::make_shared<T>();
    (parent ? parent : stage)->addChild(object);
    return object;
  }
  void draw() { renderer.render(*stage); }
  std::uint32_t at(int x, int y) const { return renderer.surface().pixel(x, y); }

  StagePtr stage;
  Renderer renderer;
};

}  // namespace platform::testing
