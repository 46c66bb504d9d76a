#include "book/containers/games/crossword/components/CrosswordLetter.h"

#include "book/containers/games/crossword/components/CrosswordWordCore.h"
#include "book/containers/games/crossword/events/CrosswordEvent.h"
#include "core/display/keyboard/KeyboardManager.h"
#include "platform/display/Stage.h"
#include "platform/loader/ModuleDocument.h"
#include "platform/reflect/ClassSpace.h"
#include "platform/text/TextFormat.h"
#include "platform/text/Utf8.h"

namespace gr::vop::zerva {

namespace {

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

char32_t decode(std::string_view s) {
  const auto b = static_cast<unsigned char>(s[0]);
  if (b < 0x80) return b;
  const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : 1;
  char32_t c = b & (0x3F >> extra);
  for (int k = 1; k <= extra && k < static_cast<int>(s.size()); ++k) c = (c << 6) | (static_cast<unsigned char>(s[k]) & 0x3F);
  return c;
}

char32_t upper(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 0x20;
  if (c == U'ς') return U'Σ';
  if (c >= U'α' && c <= U'ω') return c - 0x20;
  switch (c) {
    case U'ά': return U'Ά';
    case U'έ': return U'Έ';
    case U'ή': return U'Ή';
    case U'ί': return U'Ί';
    case U'ό': return U'Ό';
    case U'ύ': return U'Ύ';
    case U'ώ': return U'Ώ';
    case U'ϊ': return U'Ϊ';
    case U'ϋ': return U'Ϋ';
    default: return c;
  }
}

}  // namespace

std::string upperCase(const std::string& text) {
  const std::string clean = platform::text::sanitizeUtf8(text);
  const std::vector<int> offsets = platform::text::charOffsets(clean);
  std::string out;
  for (std::size_t k = 0; k + 1 < offsets.size(); ++k) {
    appendUtf8(out, upper(decode(std::string_view(clean).substr(offsets[k], offsets[k + 1] - offsets[k]))));
  }
  return out;
}

double CrosswordLetter::size() {
  if (_size == 0) _size = DEFAULT_SIZE;
  return _size;
}

std::shared_ptr<CrosswordLetter> CrosswordLetter::create() {
  std::shared_ptr<CrosswordLetter> letter;
  const auto& space = platform::ClassSpace::application();
  if (space && space->find(CLASS_NAME)) {
    letter = std::dynamic_pointer_cast<CrosswordLetter>(platform::loader::createDisplayObject(*space, CLASS_NAME));
  }
  if (!letter) letter = std::make_shared<CrosswordLetter>();
  letter->takeDrawing();
  return letter;
}

void CrosswordLetter::takeDrawing() {
  _field = getFirstChildOfType<platform::TextField>();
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
  const platform::Rectangle drawn = getBounds(this);
  if (drawn.width > 0) setScaleX(size() / drawn.width);
  if (drawn.height > 0) setScaleY(size() / drawn.height);
}

void CrosswordLetter::setState(int value) {
  if (value == _state || _state == EXAMPLE) return;
  _state = value;
  gotoAndStop(value);
  const bool input = value == FOCUSED && !_usesVirtualKeyboard;
  _field->setType(input ? platform::TextFieldType::Input : platform::TextFieldType::Dynamic);
  _field->setSelectable(input);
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
    default: break;
  }
}

void CrosswordLetter::fieldChanged(platform::Event&) { dispatchEvent(CrosswordEvent(CrosswordEvent::LETTER_UPDATED)); }

void CrosswordLetter::setChar(const std::string& c) { _field->setText(upperCase(c)); }

std::string CrosswordLetter::getChar() const { return _field->text(); }

void CrosswordLetter::setCoordinates(const LetterCoordinates& coordinates) {
  _coordinates = coordinates;
  setX(coordinates.j * size());
  setY(coordinates.i * size());
}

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
  stopRepresentation();
  _blinkCount = 0;
  after(BLINK_MS, &CrosswordLetter::blinkTick);
}

void CrosswordLetter::blinkTick() {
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
  setState(CORRECT);
  after(HINT_MS, &CrosswordLetter::endHint);
}

void CrosswordLetter::endHint() {
  _timer = {};
  setState(DEFAULT);
  dispatchEvent(CrosswordEvent(CrosswordEvent::LETTER_REPRESENTATION_COMPLETE));
}

void CrosswordLetter::stopRepresentation() {
  if (_timer == platform::CallId{}) return;
  platform::cancel(_timer);
  _timer = {};
  setState(DEFAULT);
}

bool CrosswordLetter::belongsToCorrectWord(const CrosswordWordCore* word) const {
  for (CrosswordWordCore* other : words) {
    if (other && other != word && other->isCorrect()) return true;
  }
  return false;
}

void CrosswordLetter::destroy() {
  CoreMC::destroy();
  if (_timer != platform::CallId{}) platform::cancel(_timer);
  _timer = {};
}

}  // namespace gr::vop::zerva
