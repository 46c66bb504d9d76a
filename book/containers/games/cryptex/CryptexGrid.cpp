/*
 * Turns a settings record into a grid of letter cells and then answers lookups between points,
 * coordinates and cells. Initialisation measures the drawn child, fills _letters row by row and
 * fixes _letterDims; the lookups read only those two. Until it has run, or when it gave up early,
 * no lookup finds a cell.
 */
#include "book/containers/games/cryptex/CryptexGrid.h"

#include "core/utils/MathUtil.h"
#include "platform/text/Utf8.h"

namespace gr::vop::zerva {

namespace {

// A missing record or key, or a value that is not a number, counts as 0, which initWithComponents
// takes as having no grid to build.
std::int32_t dim(const platform::Value& settings, const char* key) {
  if (!settings.isRecord()) return 0;
  const platform::Value* dims = settings.find("dims");
  if (!dims || !dims->isRecord()) return 0;
  const platform::Value* value = dims->find(key);
  return value && value->isNumeric() ? MathUtil::toInt(value->toNumber()) : 0;
}

}  // namespace

// Each entry is copied only when it has the expected type, so a wrong one leaves that field at its
// default and the rest still apply. An unknown align word changes nothing either.
platform::TextFormat textFormatFromValue(const platform::Value& record) {
  platform::TextFormat format;
  if (!record.isRecord()) return format;
  if (const platform::Value* font = record.find("font"); font && font->isText()) format.font = font->asText();
  if (const platform::Value* size = record.find("size"); size && size->isNumeric()) format.size = size->toNumber();
  if (const platform::Value* color = record.find("color"); color && color->isNumeric()) format.color = color->toUint();
  if (const platform::Value* bold = record.find("bold"); bold && bold->isBool()) format.bold = bold->toBool();
  if (const platform::Value* italic = record.find("italic"); italic && italic->isBool()) format.italic = italic->toBool();
  if (const platform::Value* align = record.find("align"); align && align->isText()) {
    const std::string& a = align->asText();
    if (a == "left") format.align = platform::TextAlign::Left;
    if (a == "center") format.align = platform::TextAlign::Center;
    if (a == "right") format.align = platform::TextAlign::Right;
    if (a == "justify") format.align = platform::TextAlign::Justify;
  }
  return format;
}

// Read from the settings on each call, while the cells are fixed at initialisation: settings given
// later change this count but not the cells.
std::int32_t CryptexGrid::columns() const { return dim(_settings, "columns"); }
std::int32_t CryptexGrid::rows() const { return dim(_settings, "rows"); }

void CryptexGrid::initWithComponents() {
  ControllerWithPH::initWithComponents();
  const std::int32_t cols = columns();
  const std::int32_t rowCount = rows();
  // Has to come before getChildAt(0) and the divisions below.
  if (numChildren() == 0 || cols <= 0 || rowCount <= 0) return;
  const platform::DisplayObjectPtr drawn = getChildAt(0);
  // A 300 by 200 drawing with 10 columns and 5 rows gives cells of 30 by 40.
  _letterDims = {drawn->width() / cols, drawn->height() / rowCount};
  removeChild(drawn.get());
  std::string text;
  if (const platform::Value* string = _settings.find("string"); string && string->isText()) text = string->asText();
  // Letters may take several bytes, so they are cut at character offsets. The list also holds the
  // end offset: "aé" gives 0, 1, 3, hence two characters, the second being two bytes from offset
  // 1.
  const std::vector<int> offsets = platform::text::charOffsets(text);
  const std::size_t length = offsets.size() - 1;
  const platform::Value* formatValue = _settings.find("textFormat");
  const std::optional<platform::TextFormat> format =
      formatValue && formatValue->isRecord() ? std::optional(textFormatFromValue(*formatValue)) : std::nullopt;
  _letters.assign(static_cast<std::size_t>(rowCount), {});
  for (std::int32_t r = 0; r < rowCount; ++r) {
    for (std::int32_t c = 0; c < cols; ++c) {
      auto letter = CryptexLetter::create();
      // With 10 columns, row 2 and column 3 take character 23. Cells past the end of the string
      // stay empty.
      const std::size_t index = static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(c);
      letter->setChar(index < length ? text.substr(offsets[index], offsets[index + 1] - offsets[index]) : std::string());
      letter->coordinates = GridCoordinates(c, r);
      letter->setDims(_letterDims.width, _letterDims.height);
      letter->setX(c * _letterDims.width);
      letter->setY(r * _letterDims.height);
      addChild(letter);
      // Needs the character and the cell size set above, since it fits the field to the one and
      // centres it in the other.
      if (format) letter->setTextFormat(*format);
      _letters[static_cast<std::size_t>(r)].push_back(std::move(letter));
    }
  }
}

std::shared_ptr<CryptexLetter> CryptexGrid::letterAt(std::int32_t column, std::int32_t row) const {
  // Negatives are refused before the casts, which would turn them into huge indexes.
  if (row < 0 || column < 0 || static_cast<std::size_t>(row) >= _letters.size()) return nullptr;
  const auto& cells = _letters[static_cast<std::size_t>(row)];
  return static_cast<std::size_t>(column) < cells.size() ? cells[static_cast<std::size_t>(column)] : nullptr;
}

// With the grid at x 100 and cells 30 wide, x 160 falls in column 2. The size check avoids
// dividing by zero before the cells exist.
std::shared_ptr<CryptexLetter> CryptexGrid::getLetterUnderPoint(double x, double y) const {
  if (_letterDims.width <= 0 || _letterDims.height <= 0) return nullptr;
  return letterAt(MathUtil::toInt((x - this->x()) / _letterDims.width), MathUtil::toInt((y - this->y()) / _letterDims.height));
}

// The result is in the grid's own space, so the grid's position must be added before passing it to
// getLetterUnderPoint.
std::optional<platform::Point> CryptexGrid::getLetterPositionByCoordinates(const GridCoordinates& coordinates) const {
  auto letter = letterAt(coordinates.i, coordinates.j);
  if (!letter) return std::nullopt;
  return platform::Point{letter->x(), letter->y()};
}

void CryptexGrid::destroy() {
  _letters.clear();
  _settings = {};
  ControllerWithPH::destroy();
}

}  // namespace gr::vop::zerva
