#pragma once

#include <memory>

#include "core/display/keyboard/SimpleKey.h"
#include "platform/text/TextField.h"

namespace gr::vop {

/** A key with a label: its first text-field child, shown at 90 % of the drawn size while held.
 *  The label and its drawn format are taken from the drawing the first time they are needed, so a
 *  key that gets its frames after construction (from linked artwork) finds them too. */
class KeyWithLabel : public SimpleKey {
 public:
  KeyWithLabel();
  KeyWithLabel(double width, double height, const std::string& caption);

  /** Replaces the label's text; the drawn format stays in force. Nothing without a label. */
  void setLabel(const std::string& text);
  /** The label's text, or empty without a label. */
  std::string label() const;
  /** The font size the drawing gave the label (0 without a label). */
  int drawnFontSize();

 protected:
  void showHeld(bool held) override;
  /** The first text-field child; a field not seen before brings its format as the drawn one. */
  const std::shared_ptr<platform::TextField>& labelField();

  std::shared_ptr<platform::TextField> _label;
  platform::TextFormat _format;
  int _fontSize = 0;
};

}  // namespace gr::vop
