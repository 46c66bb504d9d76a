#pragma once

#include "core/enum/Enum.h"

namespace tavrin {

/** The icon kinds of the application's buttons; an icon clip shows the frame of its type's value. */
class ButtonIconTypes final : public gr::vop::Enum {
 public:
  static const ButtonIconTypes KEY;
  static const ButtonIconTypes RETURN;
  static const ButtonIconTypes CHECK;
  static const ButtonIconTypes EX;
  static const ButtonIconTypes EXAM;

  /** Throws gr::vop::EnumError: the constants above are every kind there is. */
  explicit ButtonIconTypes(int value) : Enum(refuse(value)) {}

 private:
  constexpr ButtonIconTypes(Constant constant, int value) : Enum(constant, value) {}
};

inline constexpr ButtonIconTypes ButtonIconTypes::KEY{Constant{}, 1};
inline constexpr ButtonIconTypes ButtonIconTypes::RETURN{Constant{}, 2};
inline constexpr ButtonIconTypes ButtonIconTypes::CHECK{Constant{}, 3};
inline constexpr ButtonIconTypes ButtonIconTypes::EX{Constant{}, 4};
inline constexpr ButtonIconTypes ButtonIconTypes::EXAM{Constant{}, 5};

}  // namespace tavrin
