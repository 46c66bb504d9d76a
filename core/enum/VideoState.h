#pragma once

#include "core/enum/Enum.h"

namespace gr::vop {

/** The state of the video player. */
class VideoState final : public Enum {
 public:
  static const VideoState STOPPED;
  static const VideoState PLAYING;
  static const VideoState PAUSED;
  static const VideoState RESET;

  /** Throws EnumError: the constants above are every state there is. */
  explicit VideoState(int value) : Enum(refuse(value)) {}

 private:
  constexpr VideoState(Constant constant, int value) : Enum(constant, value) {}
};

inline constexpr VideoState VideoState::STOPPED{Constant{}, 1};
inline constexpr VideoState VideoState::PLAYING{Constant{}, 2};
inline constexpr VideoState VideoState::PAUSED{Constant{}, 3};
inline constexpr VideoState VideoState::RESET{Constant{}, 4};

}  // namespace gr::vop
