#pragma once

#include <array>
#include <cstdint>

namespace tavrin {

/** The swatch colours of the colouring exercises. A plain colour button shows the frame whose
 *  number is its colour's position in ALL, counted from 1. */
class Colors {
 public:
  Colors() = delete;

  static constexpr std::uint32_t GREEN = 0x40A50A;
  static constexpr std::uint32_t YELLOW = 0xFEE300;
  static constexpr std::uint32_t RED = 0xFE1200;
  static constexpr std::uint32_t BLUE = 0x0091FB;
  static constexpr std::uint32_t ORANGE = 0xFE9F00;
  static constexpr std::uint32_t PINK = 0xFF83EE;
  static constexpr std::uint32_t PURPLE = 0x804080;
  /** 1, not 0. */
  static constexpr std::uint32_t BLACK = 0x000001;
  static constexpr std::uint32_t BROWN = 0x663300;

  static constexpr std::array<std::uint32_t, 9> ALL = {GREEN, YELLOW, RED, BLUE, ORANGE, PINK, PURPLE, BLACK, BROWN};
};

}  // namespace tavrin
