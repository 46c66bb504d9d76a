/*
 * Drives an input field as a keyboard, an input method and a pointer would, by sending events to
 * the stage and reading back the text, caret, selection and composition. The fixture puts a
 * focused field at (100, 50) on a stage and counts the change events aimed at it. Indices count
 * characters rather than bytes, and the caret sits between characters, from 0 up to the length.
 * Many tests check the counter as well as the text, because an edit that has no effect must not
 * report a change.
 */
#include "platform/text/TextField.h"

#include <gtest/gtest.h>

#include <string>

#include "TextTestSupport.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Utf8.h"

using namespace platform;
using namespace platform::testing;

namespace {

/** An input field on a stage with the keyboard focus; counts its change events. */
class TextFieldEditing : public PinnedFontsTest {
 protected:
  // The field has to be on the stage before it takes the focus, since the tests type through the
  // stage and it passes input to the focused field.
  void SetUp() override {
    stage = std::make_shared<Stage>();
    field = makeField("");
    field->setType(TextFieldType::Input);
    field->setX(100);
    field->setY(50);
    stage->addChild(field);
    stage->setFocus(field);
    field->addEventListener(Event::CHANGE, [this](Event& e) {
      // The target is compared with the member pointer, so once a test resets that pointer the
      // counter no longer moves.
      if (e.target() == field.get()) ++changes;
    });
  }

  void type(const std::string& utf8) { stage->textInput(utf8); }
  void key(int code, bool shift = false) { stage->keyDown(code, 0, shift); }
  // Sanitizing replaces malformed bytes, so text that comes back unchanged was valid UTF-8
  // already.
  bool wellFormed() const { return text::sanitizeUtf8(field->text()) == field->text(); }

  StagePtr stage;
  TextFieldPtr field;
  int changes = 0;
};

}  // namespace

TEST_F(TextFieldEditing, TypingInsertsAtTheCaret) {
  type("α");
  type("β");
  type("γ");
  EXPECT_EQ(field->text(), "αβγ");
  EXPECT_EQ(field->caretIndex(), 3);
  EXPECT_EQ(changes, 3);
  // Equal ends make an empty selection, which is a bare caret, here between α and β.
  field->setSelection(1, 1);
  type("Χ");
  EXPECT_EQ(field->text(), "αΧβγ");
  EXPECT_EQ(field->caretIndex(), 2);
}

TEST_F(TextFieldEditing, BackspaceRemovesOneGreekLetterNeverHalfOfIt) {
  type("Ενότητα");
  key(KeyboardEvent::BACKSPACE);
  EXPECT_EQ(field->text(), "Ενότητ");
  EXPECT_EQ(field->length(), 6);
  // The caret stands after ό in Ενότητ, so Backspace takes that letter and leaves the caret at 2.
  field->setSelection(3, 3);
  key(KeyboardEvent::BACKSPACE);
  EXPECT_EQ(field->text(), "Εντητ");
  EXPECT_TRUE(wellFormed());
  EXPECT_EQ(field->caretIndex(), 2);
  // One change for the whole typed word and one for each Backspace: an input of several letters
  // counts once.
  EXPECT_EQ(changes, 3);
}

TEST_F(TextFieldEditing, BackspaceAtTheStartChangesNothing) {
  type("αβ");
  field->setSelection(0, 0);
  key(KeyboardEvent::BACKSPACE);
  EXPECT_EQ(field->text(), "αβ");
  EXPECT_EQ(changes, 1);
}

TEST_F(TextFieldEditing, DeleteRemovesTheCharacterAfterTheCaret) {
  type("αβγ");
  field->setSelection(1, 1);
  key(KeyboardEvent::DELETE);
  EXPECT_EQ(field->text(), "αγ");
  EXPECT_EQ(field->caretIndex(), 1);
  // At the end of the text Delete finds nothing to remove, so the count stays at two: the typing
  // and the first Delete.
  field->setSelection(2, 2);
  key(KeyboardEvent::DELETE);
  EXPECT_EQ(field->text(), "αγ");
  EXPECT_EQ(changes, 2);
}

TEST_F(TextFieldEditing, TypingAndErasingReplaceTheSelection) {
  type("αβγδ");
  // The end index is exclusive: 1 to 3 covers β and γ, and typing puts ω in their place with the
  // caret after it.
  field->setSelection(1, 3);
  EXPECT_EQ(field->selectionBeginIndex(), 1);
  EXPECT_EQ(field->selectionEndIndex(), 3);
  type("ω");
  EXPECT_EQ(field->text(), "αωδ");
  EXPECT_EQ(field->caretIndex(), 2);
  field->setSelection(0, 2);
  key(KeyboardEvent::BACKSPACE);
  EXPECT_EQ(field->text(), "δ");
  EXPECT_EQ(field->caretIndex(), 0);
}

TEST_F(TextFieldEditing, ArrowsMoveTheCaretAndShiftSelects) {
  type("αβγ");
  key(KeyboardEvent::LEFT);
  key(KeyboardEvent::LEFT);
  EXPECT_EQ(field->caretIndex(), 1);
  key(KeyboardEvent::RIGHT, true);
  EXPECT_EQ(field->selectionBeginIndex(), 1);
  EXPECT_EQ(field->selectionEndIndex(), 2);
  // Without shift, Left collapses the selection to its start instead of moving on from there, so
  // the caret is at 1 and not 0.
  key(KeyboardEvent::LEFT);
  EXPECT_EQ(field->caretIndex(), 1);
  EXPECT_EQ(field->selectionEndIndex(), 1);
  // Five steps are more than the three letters allow; the caret must stop at either end.
  for (int i = 0; i < 5; ++i) key(KeyboardEvent::LEFT);
  EXPECT_EQ(field->caretIndex(), 0);
  for (int i = 0; i < 5; ++i) key(KeyboardEvent::RIGHT);
  EXPECT_EQ(field->caretIndex(), 3);
  EXPECT_EQ(changes, 1) << "moving the caret is no change";
}

TEST_F(TextFieldEditing, ArrowsStepOverALetterAndItsAccentTogether) {
  type("ε\xCC\x81x");  // e, combining acute, x
  // The accent is a character of its own for the length, yet the caret may not stop between it and
  // its letter, and Delete takes both.
  ASSERT_EQ(field->length(), 3);
  field->setSelection(0, 0);
  key(KeyboardEvent::RIGHT);
  EXPECT_EQ(field->caretIndex(), 2);
  key(KeyboardEvent::LEFT);
  EXPECT_EQ(field->caretIndex(), 0);
  key(KeyboardEvent::DELETE);
  EXPECT_EQ(field->text(), "x");
}

// A composition is drawn at the caret but stays out of the text, its length and its change events
// until it is committed. The layout therefore has its own indices: with ώ shown between α and β, β
// is character 1 of the text but 2 of the shown text.
TEST_F(TextFieldEditing, CompositionShowsAtTheCaretWithoutChangingTheText) {
  type("αβ");
  field->setSelection(1, 1);
  double width = field->textWidth();
  stage->textEditing("ώ");
  EXPECT_EQ(field->text(), "αβ");
  EXPECT_EQ(field->length(), 2);
  EXPECT_EQ(field->composition(), "ώ");
  EXPECT_EQ(field->layout().shownText(), "αώβ");
  EXPECT_GT(field->textWidth(), width);
  EXPECT_EQ(changes, 1);
  // Characters of the text keep their indices; the composed one is none of them.
  Rectangle composed = field->layout().charBox(1);
  EXPECT_EQ(field->getCharIndexAtPoint(composed.x + composed.width / 2, composed.y + composed.height / 2), -1);
  // β keeps index 1, but its box has moved to the right of the composed letter, and the caret is
  // drawn there too.
  EXPECT_NEAR(field->getCharBoundaries(1).x, composed.right(), 1e-6);
  EXPECT_NEAR(field->caretBounds().x, composed.right(), 1e-6);
  // Keys belong to the input method while it composes.
  key(KeyboardEvent::BACKSPACE);
  EXPECT_EQ(field->text(), "αβ");
  // An empty composition ends it and brings back the earlier width.
  stage->textEditing("");
  EXPECT_EQ(field->layout().shownText(), "αβ");
  EXPECT_DOUBLE_EQ(field->textWidth(), width);
  EXPECT_EQ(changes, 1);
}

TEST_F(TextFieldEditing, CommittingEndsTheComposition) {
  stage->textEditing("ά");
  type("ά");
  EXPECT_EQ(field->text(), "ά");
  EXPECT_EQ(field->composition(), "");
  EXPECT_EQ(field->layout().shownText(), "ά");
  // Only the commit counts as a change; showing the composition did not.
  EXPECT_EQ(changes, 1);
}

TEST_F(TextFieldEditing, MalformedTypedBytesAreReplacedNotStored) {
  // A lone lead byte becomes U+FFFD, the three bytes EF BF BD, in typed text and in a composition
  // alike.
  type("α\xCE");
  EXPECT_EQ(field->text(), "α\xEF\xBF\xBD");
  stage->textEditing("\xCE");
  EXPECT_EQ(field->composition(), "\xEF\xBF\xBD");
  EXPECT_TRUE(wellFormed());
}

TEST_F(TextFieldEditing, FieldsThatAreNotEditableOrNotFocusedIgnoreTheKeyboard) {
  // Setting the text from code raises no change event, which is why the count at the end can be
  // zero.
  field->setText("αβ");
  field->setEditable(false);
  EXPECT_EQ(field->type(), TextFieldType::Dynamic);
  type("x");
  key(KeyboardEvent::BACKSPACE);
  stage->textEditing("y");
  EXPECT_EQ(field->text(), "αβ");
  EXPECT_EQ(field->composition(), "");
  field->setEditable(true);
  // Editable again but without the focus, the field still ignores typing.
  stage->setFocus(nullptr);
  type("x");
  EXPECT_EQ(field->text(), "αβ");
  EXPECT_EQ(changes, 0);
}

TEST_F(TextFieldEditing, SingleLineFieldsDropLineBreaksAndMultilineOnesTakeEnter) {
  type("α\nβ\r");
  EXPECT_EQ(field->text(), "αβ");
  key(KeyboardEvent::ENTER);
  EXPECT_EQ(field->text(), "αβ");
  // Enter now inserts a line feed at the caret, after β, and γ goes on the second line.
  field->setMultiline(true);
  key(KeyboardEvent::ENTER);
  type("γ");
  EXPECT_EQ(field->text(), "αβ\nγ");
  EXPECT_EQ(field->numLines(), 2);
}

TEST_F(TextFieldEditing, MaxCharsLimitsTypingButNotCode) {
  field->setMaxChars(3);
  type("αβ");
  // One place is left, so only γ gets in; the later ζ finds none and causes no change.
  type("γδε");
  EXPECT_EQ(field->text(), "αβγ");
  type("ζ");
  EXPECT_EQ(field->text(), "αβγ");
  EXPECT_EQ(changes, 2);
  // Replacing α frees one place, so ω is taken and ψ dropped.
  field->setSelection(0, 1);
  type("ωψ");
  EXPECT_EQ(field->text(), "ωβγ");
  field->setText("αβγδε");
  EXPECT_EQ(field->length(), 5);
}

TEST_F(TextFieldEditing, PressingAnInputFieldFocusesItAndPlacesTheCaretUnderThePointer) {
  field->setText("αβγδ");
  stage->setFocus(nullptr);
  // Boxes are in the field's own coordinates, so the field's position, 100 and 50, is added to get
  // stage points.
  Rectangle third = field->getCharBoundaries(2);
  double y = 50 + third.y + third.height / 2;
  // A press in the left part of a letter puts the caret before it, one in the right part after it;
  // a press beyond the text puts it at the end.
  stage->pointerDown(100 + third.x + third.width * 0.3, y);
  EXPECT_TRUE(field->hasFocus());
  EXPECT_EQ(field->caretIndex(), 2);
  stage->pointerDown(100 + third.x + third.width * 0.8, y);
  EXPECT_EQ(field->caretIndex(), 3);
  stage->pointerDown(100 + field->boxWidth() - 3, y);
  EXPECT_EQ(field->caretIndex(), 4);
  type("ε");
  EXPECT_EQ(field->text(), "αβγδε");
}

TEST_F(TextFieldEditing, PressingAFieldThatIsNotEditableLeavesTheFocus) {
  field->setText("αβ");
  field->setEditable(false);
  stage->setFocus(nullptr);
  // This is (10, 5) inside the field, so the press does land on it.
  stage->pointerDown(110, 55);
  EXPECT_FALSE(field->hasFocus());
}

TEST_F(TextFieldEditing, AChangeListenerMayRemoveTheField) {
  // The listener captures a raw pointer because a shared one would make the field keep itself
  // alive.
  field->addEventListener(Event::CHANGE, [this, raw = field.get()](Event&) { stage->removeChild(raw); });
  std::weak_ptr<TextField> weak = field;
  // With the fixture's pointer gone the stage holds the field, which must survive its own event
  // and be freed once typing returns.
  field.reset();
  type("α");
  EXPECT_TRUE(weak.expired());
}

TEST_F(TextFieldEditing, ListenersSeeTheTextBeforeTheEditAndMayStopIt) {
  field->setText("α");
  field->setSelection(1, 1);
  std::string seen;
  field->addEventListener(TextEvent::TEXT_INPUT, [&](Event& e) {
    seen = field->text();
    // Stopping the event cancels the insertion, so the exclamation mark never reaches the text.
    if (static_cast<TextEvent&>(e).text() == "!") e.stopImmediatePropagation();
  });
  type("β");
  EXPECT_EQ(seen, "α");
  EXPECT_EQ(field->text(), "αβ");
  type("!");
  EXPECT_EQ(field->text(), "αβ");
}
