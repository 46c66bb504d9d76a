#pragma once

#include <memory>
#include <string>
#include <vector>

#include "book/display/components/ControllerWithPH.h"
#include "platform/reflect/Value.h"

namespace gr::vop::zerva {
class SimpleButton;
}

namespace tavrin {

/** A group of drawn buttons (its SimpleButton children, in child order): a click on button k plays
 *  entry k of buttonSounds as a sound of the shown module, stopping every other sound first. */
class SoundButtonsController : public gr::vop::zerva::ControllerWithPH {
 public:
  SoundButtonsController() = default;

  /** Sound file names, entry k for button k; a button without an entry plays nothing. */
  void setButtonSounds(platform::Value::List sounds);

  /** Stops the buttons' sounds; the buttons stay clickable. */
  void refresh() override;
  /** The base's, then the buttons' sounds stop. */
  void destroy() override;

  const std::vector<std::shared_ptr<gr::vop::zerva::SimpleButton>>& buttons() const { return _buttons; }

 protected:
  /** Gathers the buttons and listens to their clicks. */
  void initWithComponents() override;

 private:
  void buttonClicked(const std::shared_ptr<gr::vop::zerva::SimpleButton>& button);
  void checkSounds() const;
  void stopSounds();

  std::vector<std::shared_ptr<gr::vop::zerva::SimpleButton>> _buttons;
  std::vector<std::string> _buttonSounds;
};

}  // namespace tavrin
