#pragma once

#include <memory>
#include <string>

#include "core/display/core/CoreMC.h"
#include "core/utils/GridCoordinates.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"

namespace gr::vop::zerva {

/** One cell of a word search: the library's drawing of a letter field over a rectangle that stays
 *  invisible (alpha 0) as the cell's area for the pointer. */
class CryptexLetter : public CoreMC {
 public:
  static constexpr const char* CLASS_NAME = "gr.vop.zerva.containers.games.cryptex.CryptexLetter";

  CryptexLetter() = default;

  /** A cell with the library's drawing, or a plain field over a rectangle when the library has
   *  none. */
  static std::shared_ptr<CryptexLetter> create();

  void setChar(const std::string& text);
  /** Sizes the rectangle to the cell and centres the field in it. */
  void setDims(double width, double height);
  /** Applies the format, fits the field to its first character and centres it again. */
  void setTextFormat(const platform::TextFormat& format);

  const std::shared_ptr<platform::TextField>& field() const { return _field; }
  const platform::DisplayObjectPtr& area() const { return _area; }

  GridCoordinates coordinates{0, 0};

 private:
  void takeDrawing();
  void centreField();

  std::shared_ptr<platform::TextField> _field;
  platform::DisplayObjectPtr _area;
  double _width = 0;
  double _height = 0;
};

}  // namespace gr::vop::zerva
