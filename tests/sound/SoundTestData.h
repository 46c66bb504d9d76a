/*
 * Builds paths into the test data directory and reads a whole file as bytes; a file that cannot be
 * opened gives an empty vector.
 */
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace platform::testing {

inline std::string soundDataPath(const std::string& name) {
  return std::string(TAVRIN_SOURCE_DIR) + "/tests/sound/data/" + name;
}

inline std::vector<std::uint8_t> readSoundData(const std::string& name) {
  std::ifstream in(soundDataPath(name), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace platform::testing
