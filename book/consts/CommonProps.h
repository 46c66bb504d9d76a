#pragma once

namespace gr::vop::zerva {

/** The props keys shared by the application props and the modules' props clips. The upper-case
 *  keys name settings; the camel-case ones run-time slots or a module's own flags. */
class CommonProps {
 public:
  CommonProps() = delete;

  static constexpr const char* WIDTH = "WIDTH";
  static constexpr const char* HEIGHT = "HEIGHT";
  static constexpr const char* SWF_HEIGHT = "SWF_HEIGHT";
  static constexpr const char* FRAME_RATE = "FRAME_RATE";
  static constexpr const char* COLOR = "COLOR";
  static constexpr const char* STAGE_COLOR = "STAGE_COLOR";
  static constexpr const char* LIBRARY = "LIBRARY";
  static constexpr const char* EXTERNAL_SWF_FOLDER = "EXTERNAL_SWF_FOLDER";
  static constexpr const char* DEFAULT_SWF_NAME = "DEFAULT_SWF_NAME";
  static constexpr const char* HOME_MENU_PATHS = "HOME_MENU_PATHS";
  /** Named, but held by no props object: it reads as no value. */
  static constexpr const char* NUM_UNITS = "NUM_UNITS";
  static constexpr const char* MAIN = "main";
  static constexpr const char* OS = "os";
  static constexpr const char* IS_DESKTOP = "isDesktop";
  static constexpr const char* HAS_TOUCHSCREEN = "hasTouchscreen";
  static constexpr const char* STAGE_REF = "stageRef";
  static constexpr const char* PATH_TO_ROOT = "pathToRoot";
  static constexpr const char* CURRENT_SWF_PATH = "currentSWFPath";
  static constexpr const char* AUDIO = "audio";
  static constexpr const char* HOME_DISABLED = "homeDisabled";
  static constexpr const char* BACK_DISABLED = "backDisabled";
  static constexpr const char* REFRESH_DISABLED = "refreshDisabled";
  /** Declared by no module's props clip: it reads as not set. */
  static constexpr const char* KEYBOARD_ENABLED = "keyboardEnabled";
};

}  // namespace gr::vop::zerva
