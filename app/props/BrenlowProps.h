#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "book/interfaces/IProps.h"
#include "platform/base/Object.h"
#include "platform/reflect/Value.h"

namespace tavrin {

/** The application props: the compiled-in settings, read-only, and the run-time slots that start
 *  unset (false for a boolean). Looked up by the exact key text; a key it does not hold, a write
 *  to a setting and a value a slot cannot take are logged and change nothing. */
class BrenlowProps : public platform::Object, public gr::vop::zerva::IProps {
 public:
  // The settings, under the keys of their own names.
  static constexpr std::int32_t WIDTH = 1024;
  static constexpr std::int32_t HEIGHT = 768;
  static constexpr std::int32_t SWF_HEIGHT = 768;
  static constexpr std::int32_t FRAME_RATE = 24;
  static constexpr std::uint32_t COLOR = 0x4F9BDB;
  static constexpr std::uint32_t STAGE_COLOR = 0xFFFFFF;
  static constexpr const char* LIBRARY = "library.so";
  static constexpr const char* EXTERNAL_SWF_FOLDER = "externalSWF";
  static constexpr const char* DEFAULT_SWF_NAME = "root.svg";
  /** Unit n's first activity, n = 1 to 9. */
  static constexpr std::array<const char*, 9> HOME_MENU_PATHS = {
      "{Unit 1}/Activity 1", "{Unit 2}/Activity 1", "{Unit 3}/Activity 1", "{Unit 4}/Activity 1", "{Unit 5}/Activity 1",
      "{Unit 6}/Activity 1", "{Unit 7}/Activity 1", "{Unit 8}/Activity 1", "{Unit 9}/Activity 1"};
  static constexpr const char* BUTTONBAR_TYPE = "tavrin.display.buttonbar.DruvelaButtonBarWithKeyboard";
  static constexpr const char* TITLEBAR_RESOLVER_TYPE = "tavrin.utils.TitlebarModeResolver";
  static constexpr bool BUTTONBAR_SUBMENU_DISABLED = false;
  static constexpr std::array<const char*, 0> BUTTONBAR_PATHS = {};

  BrenlowProps() = default;

  /** The value under the key: integers, colours as unsigned 0xRRGGBB, booleans, texts, lists of
   *  texts and object references; null for an unset slot, and null with a log line naming the key
   *  for a key it does not hold. */
  platform::Value getProp(std::string_view name) const override;
  /** Stores the value in the slot of that key, converted to the slot's kind (null unsets a text
   *  or object slot): "main" takes an IMainApplication, "stageRef" a stage. */
  void setProp(std::string_view name, const platform::Value& value) override;

 private:
  struct Key;
  static const Key* find(std::string_view name);

  // The slots, under the keys of their own names.
  platform::ObjectPtr _main;
  std::optional<std::string> _os;
  bool _isDesktop = false;
  bool _hasTouchscreen = false;
  platform::ObjectPtr _stageRef;
  std::optional<std::string> _pathToRoot;
  std::optional<std::string> _currentSWFPath;
};

}  // namespace tavrin
