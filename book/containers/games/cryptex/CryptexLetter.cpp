/*
 * Assembles a letter cell from a text field and an invisible shape, then keeps the field centred
 * as size and format change. The setters use both parts unchecked, so a cell must come from
 * create(), which guarantees them.
 */
#include "book/containers/games/cryptex/CryptexLetter.h"

#include "platform/loader/ModuleDocument.h"

namespace gr::vop::zerva {

std::shared_ptr<CryptexLetter> CryptexLetter::create() {
  auto letter = platform::loader::createDrawnOrPlain<CryptexLetter>(CLASS_NAME);
  letter->takeDrawing();
  return letter;
}

void CryptexLetter::takeDrawing() {
  for (const auto& child : children()) {
    if (!_field) _field = std::dynamic_pointer_cast<platform::TextField>(child);
    if (!_area) _area = std::dynamic_pointer_cast<platform::Shape>(child);
  }
  // A unit square makes the scale equal the cell size: a width of 30 gives scaleX 30. Index 0 puts
  // it beneath the field.
  if (!_area) {
    auto shape = std::make_shared<platform::Shape>();
    shape->graphics().beginFill(0xFFFFFF);
    shape->graphics().drawRect(0, 0, 1, 1);
    shape->graphics().endFill();
    addChildAt(shape, 0);
    _area = shape;
  }
  if (!_field) {
    _field = std::make_shared<platform::TextField>();
    addChild(_field);
  }
  _field->setSelectable(false);
  _field->setMaxChars(1);
  _area->setAlpha(0);
}

void CryptexLetter::setChar(const std::string& text) { _field->setText(text); }

void CryptexLetter::setDims(double width, double height) {
  _width = width;
  _height = height;
  // Measured in the shape's own space, so an earlier scale does not add up over repeated calls.
  const platform::Rectangle drawn = _area->getBounds(_area.get());
  _area->setX(0);
  _area->setY(0);
  if (drawn.width > 0) _area->setScaleX(width / drawn.width);
  if (drawn.height > 0) _area->setScaleY(height / drawn.height);
  centreField();
}

void CryptexLetter::setTextFormat(const platform::TextFormat& format) {
  _field->setTextFormat(format);
  // An empty field has no first character to measure. The height gets a tenth extra: y 2 plus
  // height 20 gives 24.2.
  if (_field->length() > 0) {
    const platform::Rectangle box = _field->getCharBoundaries(0);
    _field->setBoxSize(box.x + box.width, 1.1 * (box.y + box.height));
  }
  centreField();
}

void CryptexLetter::centreField() {
  _field->setX((_width - _field->width()) * 0.5);
  _field->setY((_height - _field->height()) * 0.5);
}

}  // namespace gr::vop::zerva
