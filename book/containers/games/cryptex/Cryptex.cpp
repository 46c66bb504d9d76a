/*
 * Runs a word search in two phases on the grid: waiting for a press, then following a drag. A
 * press on a cell starts a line at its centre, moves stretch it, and the release compares the two
 * cells with the words; leaving the grid ends the drag without comparing. listenToGrid() switches
 * the phases, while _startLetter, _endLetter and _latestLine carry the drag from one handler to
 * the next. Once the last word is found, the grid is no longer listened to.
 */
#include "book/containers/games/cryptex/Cryptex.h"

#include <algorithm>

#include "core/utils/MathUtil.h"
#include "core/utils/log.h"

namespace gr::vop::zerva {

namespace {

GridCoordinates cellOf(const platform::Value& word, const char* key) {
  const platform::Value* cell = word.find(key);
  // A missing coordinate is -1 here, which keeps it apart from a real 0.
  if (!cell || !cell->isRecord()) return {-1, -1};
  const platform::Value* i = cell->find("i");
  const platform::Value* j = cell->find("j");
  return {i && i->isNumeric() ? MathUtil::toInt(i->toNumber()) : -1,
          j && j->isNumeric() ? MathUtil::toInt(j->toNumber()) : -1};
}

}  // namespace

void Cryptex::setWords(const platform::Value& words) {
  // Cleared before the test, so data that is not a list leaves no words.
  _words.clear();
  if (!words.isList()) return;
  for (const platform::Value& word : words.asList()) {
    if (!word.isRecord()) continue;
    const platform::Value* chars = word.find("chars");
    _words.push_back(std::make_shared<CryptexWord>(chars && chars->isText() ? chars->asText() : std::string(),
                                                   cellOf(word, "start"), cellOf(word, "end")));
  }
}

void Cryptex::setLineProps(const platform::Value& props) {
  if (!props.isRecord()) return;
  if (const platform::Value* size = props.find("size"); size && size->isNumeric()) {
    // A 0 keeps the current value. Example: size 0 with color 255 changes only the color, and only
    // for lines made afterwards, as addLine() reads both.
    if (const std::int32_t value = MathUtil::toInt(size->toNumber()); value != 0) _lineProps.size = value;
  }
  if (const platform::Value* color = props.find("color"); color && color->isNumeric()) {
    if (const unsigned value = color->toUint(); value != 0) _lineProps.color = value;
  }
}

void Cryptex::initWithComponents() {
  ControllerWithPH::initWithComponents();
  _grid = getFirstChildOfType<CryptexGrid>();
  if (_grid) {
    for (const auto& word : _words) {
      // Such a word is only logged: it stays in _words, and isSolved() still counts it.
      if (!_grid->letterAt(word->startCoordinates.i, word->startCoordinates.j) ||
          !_grid->letterAt(word->endCoordinates.i, word->endCoordinates.j)) {
        log("content error: the word", word->chars, "lies outside the grid");
      }
    }
  }
  // Must follow the search for the grid, as listenToGrid() does nothing without one.
  activate();
}

void Cryptex::activate() {
  ControllerWithPH::activate();
  listenToGrid(true, false);
}

void Cryptex::deactivate() {
  ControllerWithPH::deactivate();
  listenToGrid(false, false);
}

// Each call settles all four listeners: (true, false) waits for a press, (false, true) follows a
// drag, (false, false) is off. Removal passes a newly made handler, so it relies on listener()
// giving one equal to that added.
void Cryptex::listenToGrid(bool presses, bool drag) {
  if (!_grid) return;
  const auto set = [this](const char* type, bool on, const EventListener& handler) {
    if (on) {
      _grid->addEventListener(type, handler);
    } else {
      _grid->removeEventListener(type, handler);
    }
  };
  set(platform::MouseEvent::MOUSE_DOWN, presses, listener(&Cryptex::gridPressed));
  set(platform::MouseEvent::MOUSE_MOVE, drag, listener(&Cryptex::pointerMoved));
  set(platform::MouseEvent::MOUSE_UP, drag, listener(&Cryptex::gridReleased));
  set(platform::MouseEvent::ROLL_OUT, drag, listener(&Cryptex::gridLeft));
}

std::shared_ptr<CryptexLetter> Cryptex::letterUnder(const platform::MouseEvent& event) const {
  const platform::Point at = globalToLocal({event.stageX(), event.stageY()});
  // Needs _grid, which holds because the callers are handlers set on the grid itself.
  return _grid->getLetterUnderPoint(at.x, at.y);
}

platform::Point Cryptex::centreOf(const CryptexLetter& letter) const {
  const CryptexGrid::Dims& dims = _grid->letterDims();
  // Example: a grid at x 100 with a cell at x 80 that is 40 wide gives 100 + 80 + 20 = 200.
  return {_grid->x() + letter.x() + dims.width * 0.5, _grid->y() + letter.y() + dims.height * 0.5};
}

std::shared_ptr<CryptexLine> Cryptex::addLine(double x, double y) {
  auto line = std::make_shared<CryptexLine>(x, y, _lineProps.size, _lineProps.color);
  _lines.push_back(line);
  addChild(line);
  return line;
}

void Cryptex::dropLine(const std::shared_ptr<CryptexLine>& line) {
  std::erase(_lines, line);
  if (line->parent()) line->parent()->removeChild(line.get());
  line->destroy();
}

void Cryptex::removeLatestLine() {
  // A found word's line stays, so a drag that began on no cell and made no line cannot take away
  // the line of an earlier find.
  if (_lines.empty() || _lines.back()->word) return;
  dropLine(_lines.back());
}

void Cryptex::gridPressed(platform::MouseEvent& event) {
  _startLetter = letterUnder(event);
  // Without this, a press on no cell would let pointerMoved() drag the end of the previous line.
  _latestLine.reset();
  if (_startLetter) {
    const platform::Point centre = centreOf(*_startLetter);
    _latestLine = addLine(centre.x, centre.y);
  }
  // Also when no cell was hit: the release then finds nothing and returns to waiting.
  listenToGrid(false, true);
}

void Cryptex::pointerMoved(platform::MouseEvent& event) {
  if (!_latestLine) return;
  const platform::Point at = globalToLocal({event.stageX(), event.stageY()});
  _latestLine->moveTo(at.x, at.y);
}

void Cryptex::gridLeft(platform::MouseEvent&) {
  listenToGrid(true, false);
  removeLatestLine();
}

void Cryptex::gridReleased(platform::MouseEvent& event) {
  // Must come before checkAttempt(), which deactivates when all is solved; afterwards it would
  // turn presses on again.
  listenToGrid(true, false);
  _endLetter = letterUnder(event);
  checkAttempt();
}

int Cryptex::checkAttempt() {
  int found = -1;
  if (_startLetter && _endLetter) {
    const GridCoordinates& a = _startLetter->coordinates;
    const GridCoordinates& b = _endLetter->coordinates;
    for (std::size_t k = 0; k < _words.size(); ++k) {
      const CryptexWord& word = *_words[k];
      // Lets two words with the same end cells be found by two drags, in list order.
      if (word.isFound()) continue;
      // Example: for a word from {2, 1} to {5, 1}, a drag from {5, 1} to {2, 1} matches its start
      // by b and its end by a. Press and release on {2, 1} alone match only the start, so nothing
      // is found.
      const bool startMatches = word.startCoordinates.areEqual(a) || word.startCoordinates.areEqual(b);
      const bool endMatches = word.endCoordinates.areEqual(a) || word.endCoordinates.areEqual(b);
      if (startMatches && endMatches) {
        found = static_cast<int>(k);
        break;
      }
    }
  }
  if (found >= 0 && _latestLine) {
    _words[static_cast<std::size_t>(found)]->setLine(_latestLine);
    const platform::Point centre = centreOf(*_endLetter);
    // The release may be anywhere in the last cell, so the line's end is moved to its centre.
    _latestLine->moveTo(centre.x, centre.y);
    if (isSolved()) deactivate();
  } else {
    removeLatestLine();
  }
  return found;
}

bool Cryptex::isSolved() {
  // True for an empty list, but checkAttempt() asks only after a find.
  return std::all_of(_words.begin(), _words.end(), [](const auto& word) { return word->isFound(); });
}

void Cryptex::destroy() {
  // The words go first, while _lines still holds their lines.
  for (const auto& word : _words) word->destroy();
  _words.clear();
  _lines.clear();
  _latestLine.reset();
  _startLetter.reset();
  _endLetter.reset();
  _grid.reset();
  ControllerWithPH::destroy();
}

}  // namespace gr::vop::zerva
