#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/display/core/CoreMC.h"
#include "platform/text/TextField.h"

namespace tavrin {

/** The unit and activity numbers of the module in the bar: frame 1 shows the unit in its first
 *  text field; frame 2 the unit in its first and the activity in its last text field. */
class UnitIndicator : public gr::vop::CoreMC {
 public:
  static constexpr const char* UNIT_PREFIX = "Ενότητα ";

  UnitIndicator();

  /** A path with "Unit": visible, on frame 2 when it also has "Activity", else frame 1; the unit
   *  is the first run of digits of its segment 1 (segments split at "/", from 0), the activity that
   *  of segment 2. A field whose segment is missing or holds no digit is left empty, so a short
   *  path never shows a number it does not have. A path without "Unit" hides the indicator. */
  void update(const std::string& path);

  const std::shared_ptr<platform::TextField>& getMainTextfield() const { return mainTextfield; }
  const std::shared_ptr<platform::TextField>& getSecondaryTextfield() const { return secondaryTextfield; }

  /** The first run of ASCII digits of the text, or empty. */
  static std::string firstDigits(std::string_view text);

 private:
  std::shared_ptr<platform::TextField> mainTextfield;
  std::shared_ptr<platform::TextField> secondaryTextfield;
};

}  // namespace tavrin
