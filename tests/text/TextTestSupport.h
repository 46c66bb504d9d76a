#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/display/Stage.h"
#include "platform/text/Fonts.h"
#include "platform/text/TextField.h"

namespace platform::testing {

/** Every text test lays out with the book's fonts only, pinned once per suite. */
class PinnedFontsTest : public ::testing::Test {
 public:
  static void SetUpTestSuite() { text::pinBookFonts(); }
};

inline TextFieldPtr makeField(const std::string& text, double width = 300, double height = 60) {
  auto field = std::make_shared<TextField>();
  field->setBoxSize(width, height);
  field->setText(text);
  return field;
}

inline TextFormat sized(double size) {
  TextFormat f;
  f.size = size;
  return f;
}

}  // namespace platform::testing
