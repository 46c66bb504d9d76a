#pragma once

#include "core/enum/Enum.h"

namespace gr::vop {

/** The state of a button; a button clip shows the frame of its state's value. */
class ButtonState final : public Enum {
 public:
  static const ButtonState UP;
  static const ButtonState DOWN;
  static const ButtonState DISABLED;
  static const ButtonState FOCUSED;

  /** Throws EnumError: the constants above are every state there is. */
  explicit ButtonState(int value) : Enum(refuse(value)) {}

 private:
  constexpr ButtonState(Constant constant, int value) : Enum(constant, value) {}
};

inline constexpr ButtonState ButtonState::UP{Constant{}, 1};
inline constexpr ButtonState ButtonState::DOWN{Constant{}, 2};
inline constexpr ButtonState ButtonState::DISABLED{Constant{}, 3};
inline constexpr ButtonState ButtonState::FOCUSED{Constant{}, 4};

}  // namespace gr::vop
