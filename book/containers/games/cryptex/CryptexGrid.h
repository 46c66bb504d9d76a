#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "book/containers/games/cryptex/CryptexLetter.h"
#include "book/display/components/ControllerWithPH.h"
#include "platform/base/Geometry.h"
#include "platform/reflect/Value.h"

namespace gr::vop::zerva {

/** The letters of a word search: its drawn first child gives the size of the whole grid and is
 *  removed; the cells are built from the settings, row by row, and found under a point. */
class CryptexGrid : public ControllerWithPH {
 public:
  struct Dims {
    double width = 0;
    double height = 0;
  };

  CryptexGrid() = default;

  /** dims {columns, rows}, string (the letters row by row) and an optional textFormat. */
  void setSettings(const platform::Value& settings) { _settings = settings; }
  const Dims& letterDims() const { return _letterDims; }
  std::int32_t columns() const;
  std::int32_t rows() const;

  /** The cell under the point, given in the space of the grid's parent; none off the cells. */
  std::shared_ptr<CryptexLetter> getLetterUnderPoint(double x, double y) const;
  /** The cell's position within the grid; none when the grid has no such cell. */
  std::optional<platform::Point> getLetterPositionByCoordinates(const GridCoordinates& coordinates) const;
  /** The cell at the column and row, or none. */
  std::shared_ptr<CryptexLetter> letterAt(std::int32_t column, std::int32_t row) const;

  void destroy() override;

 protected:
  /** Measures and removes the drawn first child, then builds the cells. */
  void initWithComponents() override;

 private:
  platform::Value _settings;
  Dims _letterDims;
  std::vector<std::vector<std::shared_ptr<CryptexLetter>>> _letters;
};

/** A text format from a record of the content: font, size, color, bold, italic, align. */
platform::TextFormat textFormatFromValue(const platform::Value& record);

}  // namespace gr::vop::zerva
