#pragma once

#include <memory>

#include "core/display/keyboard/SimpleKey.h"
#include "platform/text/TextField.h"

namespace gr::vop {

/** A key with a label: its first text-field child, shown at 90 % of the drawn size while held. */
class KeyWithLabel : public SimpleKey {
 public:
  KeyWithLabel(double width, double height, const std::string& caption);

  /** Replaces the label's text; the drawn format stays in force. */
  void setLabel(const std::string& text);
  std::string label() const;

 protected:
  void showHeld(bool held) override;

  std::shared_ptr<platform::TextField> _label;
  platform::TextFormat _format;
  int _fontSize = 0;
};

}  // namespace gr::vop
