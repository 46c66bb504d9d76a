#pragma once

#include <memory>
#include <string>

#include "core/display/components/buttons/CoreButton.h"
#include "platform/text/TextField.h"

namespace gr::vop {

/** A button whose drawing holds a text field: the first text field child, non-selectable, showing
 *  the label text. The drawing arrives after construction, so the field is taken the first time
 *  it is asked for or when the button reaches the stage, and then shows the text given so far.
 *  Abstract. */
class ButtonWithLabel : public CoreButton {
 public:
  const std::string& labelText() const { return _labelText; }
  void setLabelText(const std::string& text);
  /** The label field, or null while the drawing has none. */
  std::shared_ptr<platform::TextField> label();

 protected:
  explicit ButtonWithLabel(std::string text = "");

  void initWithStage(platform::Event* event = nullptr) override;

 private:
  std::shared_ptr<platform::TextField> _label;
  std::string _labelText;
};

}  // namespace gr::vop
