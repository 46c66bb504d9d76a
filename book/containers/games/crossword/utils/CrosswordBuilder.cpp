/*
 * Builds the words one by one, looking up each cell among the words already built so that crossing
 * words hold the same cell object. The number of cells comes from the characters; the end cell
 * only helps to decide the direction. Malformed data is not reported: entries that are not records
 * are skipped, and missing fields fall back to defaults.
 */
#include "book/containers/games/crossword/utils/CrosswordBuilder.h"

#include "book/containers/games/crossword/components/CrosswordWord.h"
#include "book/containers/games/crossword/components/CrosswordWordWithVKeyboard.h"
#include "core/display/keyboard/KeyboardManager.h"
#include "core/utils/MathUtil.h"
#include "platform/text/Utf8.h"

namespace gr::vop::zerva {

namespace {

LetterCoordinates cellOf(const platform::Value& entry, const char* key) {
  const platform::Value* cell = entry.find(key);
  // A missing cell becomes row 0, column 0; with both ends missing, the word runs down from the
  // top left.
  if (!cell || !cell->isRecord()) return {};
  const platform::Value* i = cell->find("i");
  const platform::Value* j = cell->find("j");
  return {i && i->isNumeric() ? MathUtil::toInt(i->toNumber()) : 0, j && j->isNumeric() ? MathUtil::toInt(j->toNumber()) : 0};
}

}  // namespace

std::vector<std::shared_ptr<CrosswordWordCore>> CrosswordBuilder::build(const platform::Value& wordsData, double letterSize,
                                                                       const platform::Value& customNumbering) {
  std::vector<std::shared_ptr<CrosswordWordCore>> words;
  if (!wordsData.isList()) return words;
  const bool onScreen = KeyboardManager::enabled();
  CrosswordLetter::setSize(letterSize);
  const auto& entries = wordsData.asList();
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const platform::Value& entry = entries[k];
    // k still advances, so numbers follow the place in the data: with entry 1 skipped, entries 0
    // and 2 get 1 and 3.
    if (!entry.isRecord()) continue;
    const LetterCoordinates start = cellOf(entry, "start");
    const LetterCoordinates end = cellOf(entry, "end");
    const platform::Value* charsValue = entry.find("chars");
    const std::string chars = charsValue && charsValue->isText() ? charsValue->asText() : std::string();
    const platform::Value* inversed = entry.find("inversedIndicatorPosition");
    const bool inverted = inversed && inversed->isBool() && inversed->toBool();
    std::shared_ptr<CrosswordWordCore> word;
    if (onScreen) {
      word = std::make_shared<CrosswordWordWithVKeyboard>(start, end, chars, inverted);
    } else {
      word = std::make_shared<CrosswordWord>(start, end, chars, inverted);
    }
    // Byte offsets, one more than the characters: two Greek letters of 2 bytes give 0, 2, 4, so
    // the second is the 2 bytes from 2.
    const std::vector<int> offsets = platform::text::charOffsets(chars);
    std::vector<std::shared_ptr<CrosswordLetter>> letters;
    for (std::size_t n = 0; n + 1 < offsets.size(); ++n) {
      const auto step = static_cast<std::int32_t>(n);
      // Example: running down from row 2, column 3, the cell for n = 2 is row 4, column 3.
      const LetterCoordinates cell = word->isVertical() ? LetterCoordinates{start.i + step, start.j}
                                                        : LetterCoordinates{start.i, start.j + step};
      std::shared_ptr<CrosswordLetter> letter;
      for (const auto& earlier : words) {
        if ((letter = earlier->hasLetterAt(cell))) {
          // Plain pointers that own nothing; a third word through the same cell replaces the pair.
          letter->words = {word.get(), earlier.get()};
          break;
        }
      }
      if (!letter) {
        letter = CrosswordLetter::create();
        letter->setCoordinates(cell);
        letter->setCorrectChar(chars.substr(offsets[n], offsets[n + 1] - offsets[n]));
      }
      letters.push_back(std::move(letter));
    }
    // Before setNumber(), which puts the button into the first cell.
    word->setLetters(std::move(letters));
    std::int32_t number = static_cast<std::int32_t>(k) + 1;
    if (customNumbering.isList()) {
      const auto& numbers = customNumbering.asList();
      // An entry that is missing or not a number gives 0, not the counted number.
      number = k < numbers.size() && numbers[k].isNumeric() ? MathUtil::toInt(numbers[k].toNumber()) : 0;
    }
    word->setNumber(number);
    words.push_back(std::move(word));
  }
  return words;
}

}  // namespace gr::vop::zerva
