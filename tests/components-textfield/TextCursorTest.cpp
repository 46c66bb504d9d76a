/*
 * Checks where TextCursor sits beside its text field and how its blinking starts, fades and ends.
 * Its position is the field's own plus an offset taken from a character's box, or from
 * emptyFieldRect when there is no text. The blink runs on the virtual clock, so nothing fades
 * until a test calls advance.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TextFieldTestSupport.h"
#include "core/display/textfield/TextCursor.h"

namespace gr::vop::testing {
namespace {

using platform::TextAlign;

class TextCursorTest : public TextFieldTest {};

TEST_F(TextCursorTest, EmptyCentredFieldPutsTheCursorAtHalfTheWidth) {
  auto field = makeField("", TextAlign::Center);
  auto cursor = std::make_shared<TextCursor>(field);
  // The box is 200 wide, so the middle is 100; with the field at x 20 the cursor stands at 120 in
  // the holder.
  EXPECT_DOUBLE_EQ(cursor->emptyFieldRect().x, 100);
  EXPECT_DOUBLE_EQ(cursor->emptyFieldRect().y, 2);
  EXPECT_DOUBLE_EQ(cursor->x(), field->x() + 100);
  EXPECT_DOUBLE_EQ(cursor->y(), field->y() + 2);
}

TEST_F(TextCursorTest, EmptyLeftAlignedFieldPutsTheCursorAtTwoTwo) {
  auto field = makeField();
  auto cursor = std::make_shared<TextCursor>(field);
  EXPECT_DOUBLE_EQ(cursor->x(), field->x() + 2);
  EXPECT_DOUBLE_EQ(cursor->y(), field->y() + 2);
}

TEST_F(TextCursorTest, StartsHiddenBeforeTheFirstCharacterAsTallAsTheFirstLine) {
  auto field = makeField("αβ");
  auto cursor = std::make_shared<TextCursor>(field);
  EXPECT_FALSE(cursor->visible());
  EXPECT_EQ(cursor->charIndex(), -1);
  auto first = field->getCharBoundaries(0);
  EXPECT_DOUBLE_EQ(cursor->x(), field->x() + first.x);
  EXPECT_NEAR(cursor->contentBounds().height, field->getLineMetrics(0).height, 1.0);
}

TEST_F(TextCursorTest, IndexWithoutACharacterHidesTheBlinkingCursorAndKeepsItsPlace) {
  auto field = makeField("αβ");
  auto cursor = std::make_shared<TextCursor>(field);
  cursor->startBlinking();
  cursor->forcePositionAtIndex(1);
  EXPECT_TRUE(cursor->visible());
  double x = cursor->x();
  // Index 5 has no character box to move to, so the index is stored but x stays.
  cursor->forcePositionAtIndex(5);
  EXPECT_FALSE(cursor->visible());
  EXPECT_EQ(cursor->charIndex(), 5);
  EXPECT_DOUBLE_EQ(cursor->x(), x);
}

TEST_F(TextCursorTest, BlinksOutAndInOncePerSecond) {
  auto field = makeField("α");
  auto cursor = std::make_shared<TextCursor>(field);
  holder->addChild(cursor);
  cursor->startBlinking();
  // The first tick at 500 ms starts the fade out, done at 1000; the cursor is back at 1500 and out
  // again at 2000.
  EXPECT_TRUE(cursor->visible());
  advance(1000);  // faded out over the first tick's half second
  EXPECT_LT(cursor->alpha(), 0.1);
  advance(500);  // and back in over the next
  EXPECT_GT(cursor->alpha(), 0.9);
  advance(500);
  EXPECT_LT(cursor->alpha(), 0.1);
  // Stopped while faded out, so an alpha of 1 shows that stopping restores it.
  cursor->stopBlinking();
  EXPECT_FALSE(cursor->visible());
  EXPECT_DOUBLE_EQ(cursor->alpha(), 1);
  EXPECT_FALSE(cursor->blinkTimerRunning());
  advance(1000);
  EXPECT_DOUBLE_EQ(cursor->alpha(), 1);
}

TEST_F(TextCursorTest, DestroyStopsTheBlinkTimerAndItsFade) {
  auto field = makeField("α");
  auto cursor = std::make_shared<TextCursor>(field);
  holder->addChild(cursor);
  cursor->startBlinking();
  advance(600);  // a fade is under way
  // Read before destroy, so the last check also shows that destroy leaves alpha as it was, unlike
  // stopBlinking.
  double alpha = cursor->alpha();
  cursor->destroy();
  EXPECT_FALSE(cursor->blinkTimerRunning());
  EXPECT_EQ(cursor->field(), nullptr);
  advance(3000);
  EXPECT_DOUBLE_EQ(cursor->alpha(), alpha);
  cursor->forcePositionAtPoint(1, 1);  // harmless without a field
}

TEST_F(TextCursorTest, ManagerDestroyStopsTheBlink) {
  useOnScreenKeyboard();
  auto field = makeField("α");
  TFManager manager(field);
  manager.setState(ITFManager::FOCUSED);
  auto cursor = manager.textCursor();
  EXPECT_TRUE(cursor->blinkTimerRunning());
  manager.destroy();
  EXPECT_FALSE(cursor->blinkTimerRunning());
  // Read after destroy: the value itself is left open, but it must not change any more.
  double alpha = cursor->alpha();
  advance(2000);
  EXPECT_DOUBLE_EQ(cursor->alpha(), alpha);
}

}  // namespace
}  // namespace gr::vop::testing
