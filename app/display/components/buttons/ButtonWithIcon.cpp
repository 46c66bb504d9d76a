/*
 * Holds the icon kind from construction and passes it on when the button reaches the stage, where
 * the icon child is looked up.
 */
#include "app/display/components/buttons/ButtonWithIcon.h"

#include "platform/reflect/ClassSpace.h"
#include "platform/reflect/Params.h"

namespace tavrin {

// Keeps only the address of the kind, so the kind must outlive the button.
ButtonWithIcon::ButtonWithIcon(const gr::vop::Enum& type, bool toggle) : iconType(&type) { _isToggle = toggle; }

void ButtonWithIcon::setBounds(const platform::Rectangle& rectangle) {
  setX(rectangle.x);
  setY(rectangle.y);
  setWidth(rectangle.width);
  setHeight(rectangle.height);
}

void ButtonWithIcon::initWithParams(const platform::Value& params) {
  if (params.isNull()) return;
  platform::applyParams(*platform::ClassSpace::application(), *this, params);
}

void ButtonWithIcon::initWithStage(platform::Event* event) {
  CoreButton::initWithStage(event);
  _icon = getFirstChildOfType<ButtonIcon>();
  if (_icon && iconType) _icon->setType(*iconType);
}

}  // namespace tavrin
