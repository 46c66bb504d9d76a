#pragma once

#include "core/enum/Enum.h"

namespace tavrin {

/** The kinds of success animation; the animation clip shows the frame of its kind's value. */
class SuccessAnimationType final : public gr::vop::Enum {
 public:
  static const SuccessAnimationType STARS;
  static const SuccessAnimationType STARS_ALTER;
  static const SuccessAnimationType MUSHROOMS;
  static const SuccessAnimationType FLOWERS;
  static const SuccessAnimationType BALLOONS;

  /** Throws gr::vop::EnumError: the constants above are every kind there is. */
  explicit SuccessAnimationType(int value) : Enum(refuse(value)) {}

 private:
  constexpr SuccessAnimationType(Constant constant, int value) : Enum(constant, value) {}
};

inline constexpr SuccessAnimationType SuccessAnimationType::STARS{Constant{}, 1};
inline constexpr SuccessAnimationType SuccessAnimationType::STARS_ALTER{Constant{}, 2};
inline constexpr SuccessAnimationType SuccessAnimationType::MUSHROOMS{Constant{}, 3};
inline constexpr SuccessAnimationType SuccessAnimationType::FLOWERS{Constant{}, 4};
inline constexpr SuccessAnimationType SuccessAnimationType::BALLOONS{Constant{}, 5};

}  // namespace tavrin
