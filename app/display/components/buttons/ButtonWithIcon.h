#pragma once

#include <memory>

#include "app/display/components/buttons/ButtonIcon.h"
#include "book/interfaces/IComponentWithPH.h"
#include "core/display/components/buttons/CoreButton.h"
#include "core/enum/Enum.h"

namespace tavrin {

/** A placed state-frame button with an icon: on reaching the stage it comes up UP and gives its
 *  first ButtonIcon child its icon kind. No refresh observer: its owner resets it. */
class ButtonWithIcon : public gr::vop::CoreButton, public virtual gr::vop::zerva::IComponentWithPH {
 public:
  /** x, y, width and height. */
  void setBounds(const platform::Rectangle& rectangle) override;
  /** Assigns every key that names a property of the button's registry class; ignores the rest. */
  void initWithParams(const platform::Value& params) override;

  const gr::vop::Enum* iconType = nullptr;

  const std::shared_ptr<ButtonIcon>& icon() const { return _icon; }

 protected:
  ButtonWithIcon(const gr::vop::Enum& type, bool toggle);

  void initWithStage(platform::Event* event = nullptr) override;

 private:
  std::shared_ptr<ButtonIcon> _icon;
};

}  // namespace tavrin
