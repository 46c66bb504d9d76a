#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "book/interfaces/IProps.h"
#include "platform/reflect/Value.h"

namespace gr::vop::zerva {

/** Holds the application props for the whole run: the main application, every loaded module and
 *  every component read and write them here. */
class AppPropsManager {
 public:
  AppPropsManager() = delete;

  /** Installs the props unless an object is installed already: the first one stays for the run. */
  static void setPropsObject(std::shared_ptr<IProps> props);

  /** The installed object's value; null, without a log, when nothing is installed or its getProp fails. */
  static platform::Value getProp(std::string_view name);
  /** The value as text; empty when it is no text. */
  static std::string getText(std::string_view name);
  /** The value as a number; 0 when it is no number. */
  static double getNumber(std::string_view name);
  /** Whether the value is set (see isSet). */
  static bool getFlag(std::string_view name) { return isSet(getProp(name)); }
  /** Whether a props value counts as set: true, or the text "true". */
  static bool isSet(const platform::Value& value);

  /** Forwards to the installed object; does nothing when none is installed. */
  static void setProp(std::string_view name, const platform::Value& value);

  /** The installed object, or null. */
  static const std::shared_ptr<IProps>& propsObject();

  /** For tests: nothing installed, as at start. */
  static void resetForTests();

 private:
  static std::shared_ptr<IProps>& installed();
};

}  // namespace gr::vop::zerva
