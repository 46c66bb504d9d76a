/*
 * Checks the pixel store behind the renderer: its starting state, the colour form in which pixels
 * are read back, its limits, and what a resize keeps.
 */
#include "platform/render/RenderSurface.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace platform;

TEST(RenderSurface, StartsTransparent) {
  RenderSurface surface(4, 3);
  EXPECT_EQ(surface.width(), 4);
  EXPECT_EQ(surface.height(), 3);
  // Four pixels of 4 bytes need 16, and a row may be padded beyond that.
  EXPECT_GE(surface.stride(), 16);
  EXPECT_EQ(surface.pixel(3, 2), 0u);
}

TEST(RenderSurface, PixelIsStraightColour) {
  RenderSurface surface(2, 2);
  surface.fill(0xFF0000, 0.5);
  std::uint32_t p = surface.pixel(0, 0);
  // Half of 255 is 127.5, so either rounding passes.
  EXPECT_NEAR(int(p >> 24), 128, 1);
  // Red multiplied by its alpha would read about 0x80 here.
  EXPECT_EQ((p >> 16) & 0xFF, 0xFFu);
  EXPECT_EQ(p & 0xFFFF, 0u);
}

TEST(RenderSurface, PixelOutsideThrows) {
  RenderSurface surface(2, 2);
  EXPECT_THROW(surface.pixel(2, 0), std::out_of_range);
  EXPECT_THROW(surface.pixel(0, -1), std::out_of_range);
}

TEST(RenderSurface, RefusesImpossibleSizes) {
  EXPECT_THROW(RenderSurface(-1, 4), std::invalid_argument);
  EXPECT_THROW(RenderSurface(4, 40000), std::invalid_argument);
}

TEST(RenderSurface, ResizeToANewSizeStartsTransparent) {
  RenderSurface surface(2, 2);
  surface.fill(0x00FF00);
  // The same size again keeps the pixels.
  surface.resize(2, 2);
  EXPECT_EQ(surface.pixel(1, 1), 0xFF00FF00u);
  surface.resize(3, 3);
  EXPECT_EQ(surface.pixel(1, 1), 0u);
}
