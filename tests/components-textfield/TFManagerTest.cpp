#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TextFieldTestSupport.h"
#include "platform/display/filters/GlowFilter.h"
#include "platform/events/KeyboardEvent.h"

namespace gr::vop::testing {
namespace {

using platform::TextAlign;

// A state with the look expected for it in both keyboard modes; border is an RGB colour.
struct LookCase {
  int state;
  bool glows;
  unsigned border;
};

class TFManagerLookTest : public TextFieldTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(TFManagerLookTest, StateShowsItsGlowAndBorderColour) {
  for (bool onScreen : {true, false}) {
    if (onScreen) useOnScreenKeyboard();
    else TFKeyboard::install(nullptr);
    auto field = makeField("abc");
    TFManager manager(field);
    manager.setState(ITFManager::FOCUSED);  // a look to leave, whatever the case
    // Passing through DISABLED makes the FOCUSED case a real change of state too, while the
    // DISABLED case has already had to drop the look of FOCUSED.
    manager.setState(ITFManager::DISABLED);
    manager.setState(GetParam().state);
    EXPECT_EQ(field->borderColor(), GetParam().border);
    if (GetParam().glows) {
      // The size is asserted, not just expected, because element 0 is read next.
      ASSERT_EQ(field->filters().size(), 1u);
      auto glow = std::dynamic_pointer_cast<const platform::GlowFilter>(field->filters()[0]);
      ASSERT_NE(glow, nullptr);
      EXPECT_EQ(glow->settings().color, 0x0066CCu);
      EXPECT_DOUBLE_EQ(glow->settings().alpha, 1);
      EXPECT_DOUBLE_EQ(glow->settings().blurX, 4);
      EXPECT_DOUBLE_EQ(glow->settings().blurY, 4);
      EXPECT_DOUBLE_EQ(glow->settings().strength, 1);
      EXPECT_EQ(glow->settings().quality, 2);
    } else {
      EXPECT_TRUE(field->filters().empty());
    }
    // makeField switched the border on, so true here shows that no state change switched it off.
    EXPECT_TRUE(field->border()) << "the manager sets the colour only";
  }
}

INSTANTIATE_TEST_SUITE_P(States, TFManagerLookTest,
                         ::testing::Values(LookCase{ITFManager::DEFAULT, false, 0x999999},
                                           LookCase{ITFManager::FOCUSED, true, 0x0066CC},
                                           LookCase{ITFManager::DISABLED, false, 0x999999}));

class TFManagerTest : public TextFieldTest {
 protected:
  /** A manager of the field, set FOCUSED by its owner. */
  std::unique_ptr<TFManager> focusedManager(platform::TextFieldPtr field) {
    auto manager = std::make_unique<TFManager>(field);
    // Setting the state directly skips the tap that would place the cursor, so it is still at -1
    // and typing into a filled field starts at its front.
    manager->setState(ITFManager::FOCUSED);
    return manager;
  }
  // The index counts characters, not UTF-8 bytes, and the point is in the field's own space, as
  // tapField expects.
  static platform::Point centreOf(const platform::TextField& field, int index) {
    auto box = field.getCharBoundaries(index);
    return {box.x + box.width / 2, box.y + box.height / 2};
  }
};

TEST_F(TFManagerTest, OnScreenModeRegistersAsDefaultAndKeepsTheFieldUneditable) {
  useOnScreenKeyboard();
  auto field = makeField();
  TFManager manager(field);
  EXPECT_TRUE(manager.usesVirtualKeyboard());
  EXPECT_EQ(manager.state(), ITFManager::DEFAULT);
  ASSERT_EQ(keyboard->targets.size(), 1u);
  EXPECT_EQ(keyboard->targets[0], &manager);
  EXPECT_FALSE(field->editable());
  EXPECT_FALSE(field->selectable());
  EXPECT_EQ(manager.textCursor()->parent(), holder.get());
  // The last child is drawn on top, so the field cannot cover the cursor.
  EXPECT_EQ(holder->getChildIndex(manager.textCursor().get()), holder->numChildren() - 1);
}

TEST_F(TFManagerTest, TypingGreekLettersAndErasingReadsBack) {
  useOnScreenKeyboard();
  auto field = makeField();
  auto manager = focusedManager(field);
  for (const char* c : {"α", "β", "γ"}) manager->updateWithChar(c);
  EXPECT_EQ(field->text(), "αβγ");
  EXPECT_EQ(field->length(), 3);
  // Three characters leave the cursor after index 2, although the text is six bytes long in UTF-8.
  EXPECT_EQ(manager->textCursor()->charIndex(), 2);
  // Both bytes of γ must go; removing one would leave a broken sequence.
  manager->eraseChar();
  EXPECT_EQ(field->text(), "αβ");
  EXPECT_EQ(manager->textCursor()->charIndex(), 1);
  manager->updateWithChar("ώ");
  manager->updateWithChar("ς");
  EXPECT_EQ(field->text(), "αβώς");
  EXPECT_EQ(field->text().find("\xEF\xBF\xBD"), std::string::npos) << "no broken characters";
}

TEST_F(TFManagerTest, TapOnACharacterPlacesTheCursorAfterIt) {
  useOnScreenKeyboard();
  auto field = makeField("αβγ");
  TFManager manager(field);
  auto p = centreOf(*field, 0);
  tapField(*field, p.x, p.y);
  EXPECT_EQ(manager.state(), ITFManager::FOCUSED);
  EXPECT_EQ(keyboard->focusRequests, 1);
  EXPECT_EQ(manager.textCursor()->charIndex(), 0);
  manager.updateWithChar("ξ");
  EXPECT_EQ(field->text(), "αξβγ");
  // ξ is now character 1 and the cursor belongs at its right edge. The box is in field space, so
  // the field's position is added to compare with the cursor, which is a child of the holder.
  auto box = field->getCharBoundaries(1);
  EXPECT_DOUBLE_EQ(manager.textCursor()->x(), field->x() + box.x + box.width);
  EXPECT_DOUBLE_EQ(manager.textCursor()->y(), field->y() + box.y);
}

TEST_F(TFManagerTest, TapRightOfOrBelowTheTextPlacesTheCursorAtTheEnd) {
  useOnScreenKeyboard();
  auto field = makeField("αβγ");
  TFManager manager(field);
  auto last = field->getCharBoundaries(2);
  tapField(*field, last.right() + 30, last.y + 2);
  EXPECT_EQ(manager.textCursor()->charIndex(), 2);
  // Clears the index 2 left by the first tap, so that the same value below must come from the
  // second one.
  manager.setState(ITFManager::DEFAULT);
  manager.textCursor()->resetPosition();
  tapField(*field, 10, field->boxHeight() - 1);
  EXPECT_EQ(manager.textCursor()->charIndex(), 2);
  manager.updateWithChar("δ");
  EXPECT_EQ(field->text(), "αβγδ");
}

TEST_F(TFManagerTest, TapLeftOfTheFirstCharacterPlacesTheCursorBeforeIt) {
  useOnScreenKeyboard();
  auto field = makeField("αβγ");
  TFManager manager(field);
  // Half a pixel from the edge still hits the field but lies left of the first character's box.
  tapField(*field, 0.5, field->getCharBoundaries(0).y + 2);
  EXPECT_EQ(manager.textCursor()->charIndex(), -1);
  manager.updateWithChar("ε");
  EXPECT_EQ(field->text(), "εαβγ");
}

TEST_F(TFManagerTest, BackspaceBeforeTheFirstCharacterChangesNothing) {
  useOnScreenKeyboard();
  auto field = makeField("αβ");
  auto manager = focusedManager(field);
  ASSERT_EQ(manager->textCursor()->charIndex(), -1);
  manager->eraseChar();
  EXPECT_EQ(field->text(), "αβ");
  EXPECT_EQ(manager->textCursor()->charIndex(), -1);
}

TEST_F(TFManagerTest, TypingIsIgnoredUnlessFocusedAndLineFeedAlways) {
  useOnScreenKeyboard();
  auto field = makeField("α");
  TFManager manager(field);
  // The manager is in DEFAULT here, so both calls must be dropped.
  manager.updateWithChar("β");
  manager.eraseChar();
  EXPECT_EQ(field->text(), "α");
  manager.setState(ITFManager::DISABLED);
  manager.updateWithChar("β");
  EXPECT_EQ(field->text(), "α");
  manager.setState(ITFManager::FOCUSED);
  // A line feed is dropped even in focus, while tab and space count as ordinary characters. They
  // land before α because the cursor starts at -1 and moves on with each one.
  manager.updateWithChar("\n");
  EXPECT_EQ(field->text(), "α");
  manager.updateWithChar("\t");
  manager.updateWithChar(" ");
  EXPECT_EQ(field->text(), "\t α");
}

TEST_F(TFManagerTest, DisabledFieldIgnoresTaps) {
  useOnScreenKeyboard();
  auto field = makeField("αβγ");
  TFManager manager(field);
  manager.setState(ITFManager::DISABLED);
  auto p = centreOf(*field, 1);
  tapField(*field, p.x, p.y);
  EXPECT_EQ(manager.state(), ITFManager::DISABLED);
  // A request from a disabled field would cost another field its focus.
  EXPECT_EQ(keyboard->focusRequests, 0);
  EXPECT_EQ(manager.textCursor()->charIndex(), -1);
}

TEST_F(TFManagerTest, CursorBeyondTheTextAppendsAndErasesNothing) {
  useOnScreenKeyboard();
  auto field = makeField("αβ");
  auto manager = focusedManager(field);
  // Index 7 does not exist in a field of two characters: erasing there leaves the text alone,
  // while typing falls back to the end.
  manager->textCursor()->forcePositionAtIndex(7);
  manager->eraseChar();
  EXPECT_EQ(field->text(), "αβ");
  // Forced again so that the typing check does not depend on where the erase left the cursor.
  manager->textCursor()->forcePositionAtIndex(7);
  manager->updateWithChar("γ");
  EXPECT_EQ(field->text(), "αβγ");
}

TEST_F(TFManagerTest, ClearEmptiesTheFieldAndResetsTheCursor) {
  useOnScreenKeyboard();
  auto field = makeField();
  auto manager = focusedManager(field);
  manager->updateWithChar("α");
  manager->clear();
  EXPECT_EQ(field->text(), "");
  EXPECT_EQ(manager->textCursor()->charIndex(), -1);
}

TEST_F(TFManagerTest, DestroyUnregistersAndTakesTheCursorAway) {
  useOnScreenKeyboard();
  auto field = makeField("α");
  auto manager = focusedManager(field);
  // This reference keeps the cursor available for the parent check after destroy.
  auto cursor = manager->textCursor();
  manager->destroy();
  EXPECT_TRUE(keyboard->targets.empty());
  EXPECT_EQ(manager->state(), ITFManager::DISABLED);
  EXPECT_EQ(cursor->parent(), nullptr);
  EXPECT_EQ(manager->field(), nullptr);
  // The manager has no field by now, so late typing and a second destroy must both do nothing.
  manager->updateWithChar("β");
  manager->destroy();
  EXPECT_EQ(field->text(), "α");
}

TEST_F(TFManagerTest, DeviceKeyboardModeTypesNativelyOnlyWhileDefault) {
  // SetUp installs no service, so nothing sets DEFAULT during construction; the state stays 0 and
  // the field uneditable until the owner sets one.
  auto field = makeField();
  TFManager manager(field);
  EXPECT_FALSE(manager.usesVirtualKeyboard());
  EXPECT_EQ(manager.state(), 0);
  EXPECT_FALSE(field->editable());
  EXPECT_EQ(manager.textCursor()->parent(), nullptr) << "the platform's own caret serves";

  auto changes = std::make_shared<int>(0);
  field->addEventListener("change", [changes](platform::Event&) { ++*changes; });
  manager.setState(ITFManager::DEFAULT);
  EXPECT_EQ(field->type(), platform::TextFieldType::Input);
  EXPECT_TRUE(field->selectable());
  // The tap gives the field the runtime's input focus, which the text and keys below need.
  tapField(*field, 5, 5);
  runtime.textInput("αβγ");
  EXPECT_EQ(field->text(), "αβγ");
  EXPECT_EQ(field->caretIndex(), 3);
  runtime.keyDown(platform::KeyboardEvent::BACKSPACE);
  EXPECT_EQ(field->text(), "αβ");
  // One change at least for the typed text and one for the backspace; the bound leaves open
  // whether each character reports its own.
  EXPECT_GE(*changes, 2);
  // Selecting both remaining characters makes the next input replace them instead of adding to
  // them.
  field->setSelection(0, 2);
  runtime.textInput("ω");
  EXPECT_EQ(field->text(), "ω");

  manager.setState(ITFManager::DISABLED);
  EXPECT_FALSE(field->editable());
  EXPECT_FALSE(field->selectable());
  // The same tap, text and key that worked above must now leave the field alone.
  tapField(*field, 5, 5);
  runtime.textInput("x");
  runtime.keyDown(platform::KeyboardEvent::BACKSPACE);
  EXPECT_EQ(field->text(), "ω");
}

TEST_F(TFManagerTest, DeviceKeyboardModeNeverShowsTheDrawnCursor) {
  auto field = makeField();
  TFManager manager(field);
  // With a keyboard service this state would start the drawn cursor blinking.
  manager.setState(ITFManager::FOCUSED);
  EXPECT_FALSE(manager.textCursor()->isBlinking());
  EXPECT_FALSE(manager.textCursor()->visible());
}

}  // namespace
}  // namespace gr::vop::testing
