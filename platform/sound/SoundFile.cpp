/*
 * Turns the path of a sound file into a decoded sound: readSoundFile passes a read or decode error
 * back, loadSoundFile reports it.
 */
#include "platform/sound/SoundFile.h"

#include "platform/base/Diagnostics.h"
#include "platform/io/FileRequest.h"

namespace platform {
namespace {

Mp3Decoder& sharedDecoder() {
  // Built on the first decode and kept until the program exits.
  static Mp3Decoder decoder;
  return decoder;
}

}  // namespace

Mp3Decoder::Result readSoundFile(const std::filesystem::path& file) {
  auto bytes = io::readFile(file);
  if (!bytes) return {nullptr, bytes.error().reason};
  return sharedDecoder().decode(bytes.value());
}

std::shared_ptr<const SoundData> loadSoundFile(const std::filesystem::path& file) {
  auto result = readSoundFile(file);
  if (!result) report("Sound load failed: " + file.string() + ": " + result.error);
  return result.sound;
}

}  // namespace platform
