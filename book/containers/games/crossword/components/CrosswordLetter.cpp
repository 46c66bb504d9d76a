/*
 * Shows one crossword cell, plays its wrong-answer sequence and supplies the upper-casing for its
 * characters. setState is the centre: it picks the frame, decides whether the field takes typing
 * and sets the text where the state calls for it. The sequence is a chain of timed steps, each
 * scheduling the next through after. _timer holds the one pending call and so also tells whether a
 * sequence is running.
 */
#include "book/containers/games/crossword/components/CrosswordLetter.h"

#include "book/containers/games/crossword/components/CrosswordWordCore.h"
#include "book/containers/games/crossword/events/CrosswordEvent.h"
#include "core/display/keyboard/KeyboardManager.h"
#include "platform/display/Stage.h"
#include "platform/loader/ModuleDocument.h"
#include "platform/text/TextFormat.h"

namespace gr::vop::zerva {

namespace {

/** The capital of a small letter of two bytes in UTF-8 (Greek, accented ones and final sigma
 *  included), or none. */
const char* greekCapital(unsigned char lead, unsigned char next) {
  // Indexed by the second byte less 0x80: α is CE B1, so entry 0x31 gives "Α". A null entry means
  // the character is left as it is.
  static const char* const CE[64] = {
      // CE 80 .. CE BF: ά έ ή ί at AC..AF, α..ο at B1..BF
      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Ά", "Έ", "Ή", "Ί",
      nullptr, "Α", "Β", "Γ", "Δ", "Ε", "Ζ", "Η", "Θ", "Ι", "Κ", "Λ", "Μ", "Ν", "Ξ", "Ο"};
  // Both sigmas, ς at CF 82 and σ at CF 83, give "Σ".
  static const char* const CF[16] = {"Π", "Ρ", "Σ", "Σ", "Τ", "Υ", "Φ", "Χ",
                                     "Ψ", "Ω", "Ϊ", "Ϋ", "Ό", "Ύ", "Ώ", nullptr};
  if (lead == 0xCE && next >= 0x80 && next <= 0xBF) return CE[next - 0x80];
  if (lead == 0xCF && next >= 0x80 && next <= 0x8F) return CF[next - 0x80];
  return nullptr;
}

}  // namespace

std::string upperCase(const std::string& text) {
  std::string out;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const auto c = static_cast<unsigned char>(text[k]);
    if (c >= 'a' && c <= 'z') {
      // Small and capital ASCII letters lie 0x20 apart: 'a' 0x61 becomes 'A' 0x41.
      out += static_cast<char>(c - 0x20);
    } else if (const char* capital = k + 1 < text.size() ? greekCapital(c, static_cast<unsigned char>(text[k + 1])) : nullptr) {
      out += capital;
      // The capital replaces two bytes, so the second is skipped. Other characters pass through
      // byte by byte, unchanged.
      ++k;
    } else {
      out += text[k];
    }
  }
  return out;
}

// The size is shared by all cells but applied when a cell is drawn or placed, so setSize must come
// before the cells are made; later calls do not resize them.
double CrosswordLetter::size() {
  if (_size == 0) _size = DEFAULT_SIZE;
  return _size;
}

std::shared_ptr<CrosswordLetter> CrosswordLetter::create() {
  auto letter = platform::loader::createDrawnOrPlain<CrosswordLetter>(CLASS_NAME);
  letter->takeDrawing();
  return letter;
}

void CrosswordLetter::takeDrawing() {
  _field = getFirstChildOfType<platform::TextField>();
  // setState uses the field without a check, so one must exist before it is called below.
  if (!_field) {
    _field = std::make_shared<platform::TextField>();
    _field->setBoxSize(DEFAULT_SIZE, DEFAULT_SIZE);
    addChild(_field);
  }
  _field->setText("");
  _field->setMaxChars(1);
  _field->setSelectable(false);
  _usesVirtualKeyboard = KeyboardManager::enabled();
  setState(DEFAULT);
  // Measured on the DEFAULT frame. A drawing 90 wide at size 45 is scaled by 0.5; a zero side is
  // left alone, as it would divide by zero.
  const platform::Rectangle drawn = getBounds(this);
  if (drawn.width > 0) setScaleX(size() / drawn.width);
  if (drawn.height > 0) setScaleY(size() / drawn.height);
}

void CrosswordLetter::setState(int value) {
  // _state begins at 0, which is no state, so the first DEFAULT passes this test. EXAMPLE is
  // final.
  if (value == _state || _state == EXAMPLE) return;
  _state = value;
  gotoAndStop(value);
  const bool input = value == FOCUSED && !_usesVirtualKeyboard;
  _field->setType(input ? platform::TextFieldType::Input : platform::TextFieldType::Dynamic);
  _field->setSelectable(input);
  // The listener lives only as long as the typing state; id 0 means there is none.
  if (_changeListener != 0) _field->removeEventListener(platform::Event::CHANGE, _changeListener);
  _changeListener = 0;
  if (input) {
    _changeListener = _field->addEventListener(platform::Event::CHANGE, self<CrosswordLetter>(),
                                               [this](platform::Event& event) { fieldChanged(event); });
    if (auto stage = this->stage()) stage->setFocus(_field);
  }
  switch (value) {
    case DEFAULT: _field->setText(""); break;
    case CORRECT: _field->setText(_correctChar); break;
    case EXAMPLE: {
      _field->setText(_correctChar);
      platform::TextFormat format;
      format.color = EXAMPLE_COLOR;
      _field->setTextFormat(format);
      break;
    }
    // FOCUSED, UPDATING and WRONG keep the text already in the field.
    default: break;
  }
}

// Reports typing in the field; on the virtual keyboard path this listener is not attached.
void CrosswordLetter::fieldChanged(platform::Event&) { dispatchEvent(CrosswordEvent(CrosswordEvent::LETTER_UPDATED)); }

void CrosswordLetter::setChar(const std::string& c) { _field->setText(upperCase(c)); }

std::string CrosswordLetter::getChar() const { return _field->text(); }

// j is the column and i the row: j 3, i 2 at size 45 puts the cell at x 135, y 90.
void CrosswordLetter::setCoordinates(const LetterCoordinates& coordinates) {
  _coordinates = coordinates;
  setX(coordinates.j * size());
  setY(coordinates.i * size());
}

// Overwrites _timer, so no other call may be pending, or it could no longer be cancelled.
void CrosswordLetter::after(double ms, void (CrosswordLetter::*step)()) {
  std::weak_ptr<CrosswordLetter> weak = self<CrosswordLetter>();
  _timer = platform::callLater(
      ms,
      [weak, step] {
        if (auto letter = weak.lock()) ((*letter).*step)();
      },
      weak);
}

void CrosswordLetter::representWrong() {
  // Ends a running sequence first; otherwise two chains would share _timer and _blinkCount.
  stopRepresentation();
  _blinkCount = 0;
  after(BLINK_MS, &CrosswordLetter::blinkTick);
}

void CrosswordLetter::blinkTick() {
  // Counts 0 to 3 show WRONG, UPDATING, WRONG, UPDATING at 500, 1000, 1500 and 2000 ms; the hint
  // follows at 2500 and ends at 3500.
  setState(_blinkCount % 2 == 0 ? WRONG : UPDATING);
  ++_blinkCount;
  if (_blinkCount < 4) {
    after(BLINK_MS, &CrosswordLetter::blinkTick);
    return;
  }
  _field->setText("");
  after(BLINK_MS, &CrosswordLetter::showHint);
}

void CrosswordLetter::showHint() {
  // CORRECT serves here just to display the right character; endHint empties the cell again.
  setState(CORRECT);
  after(HINT_MS, &CrosswordLetter::endHint);
}

void CrosswordLetter::endHint() {
  // Cleared before the event, so listeners find isRepresenting false and may start a new sequence.
  _timer = {};
  setState(DEFAULT);
  dispatchEvent(CrosswordEvent(CrosswordEvent::LETTER_REPRESENTATION_COMPLETE));
}

// Unlike endHint, a stopped sequence sends no completion event.
void CrosswordLetter::stopRepresentation() {
  if (_timer == platform::CallId{}) return;
  platform::cancel(_timer);
  _timer = {};
  setState(DEFAULT);
}

// A cell of one word has two null entries here and gives false.
bool CrosswordLetter::belongsToCorrectWord(const CrosswordWordCore* word) const {
  for (CrosswordWordCore* other : words) {
    if (other && other != word && other->isCorrect()) return true;
  }
  return false;
}

void CrosswordLetter::destroy() {
  CoreMC::destroy();
  // Cancelled directly, since stopRepresentation would also set a state on a cell already
  // destroyed.
  if (_timer != platform::CallId{}) platform::cancel(_timer);
  _timer = {};
}

}  // namespace gr::vop::zerva
