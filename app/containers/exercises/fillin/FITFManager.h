#pragma once

#include <string>

#include "core/display/textfield/TFManager.h"

namespace tavrin {

/** One blank of a fill-in sentence: a text-field manager that never glows and takes at most its
 *  limit of characters, from the on-screen keyboard and from the device's keyboard alike. */
class FITFManager : public gr::vop::TFManager {
 public:
  explicit FITFManager(platform::TextFieldPtr textField);

  /** The manager's borders for the state, without its glow. */
  void setState(int value) override;
  /** Dropped once the blank holds its limit of characters. */
  void updateWithChar(const std::string& c) override;

  /** The blank's limit, which is also the field's own maximum for the device's keyboard; 0 leaves
   *  the limit as it is. */
  void setMaxChars(int n);
  /** Replaces the text; the cursor stays where it is. */
  void setText(const std::string& text);
  /** The blank's text; empty once destroyed. */
  std::string text() const;

  int maxChars() const { return _maxChars; }

 private:
  int _maxChars = 0;
};

}  // namespace tavrin
