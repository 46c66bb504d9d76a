/*
 * Decodes a sound file to measure its duration in ms, giving -1 when decoding fails.
 */
#include "AssetsSoundFixture.h"

#include "platform/sound/SoundFile.h"

namespace gr::vop::zerva::testing {

double AssetsSoundTest::decodedLength(const fs::path& file) {
  auto result = platform::readSoundFile(file);
  return result ? result.sound->durationMs() : -1;
}

}  // namespace gr::vop::zerva::testing
