#include "platform/sound/SoundFile.h"

#include <fstream>
#include <system_error>
#include <vector>

#include "platform/base/Diagnostics.h"

namespace platform {
namespace {

Mp3Decoder& sharedDecoder() {
  static Mp3Decoder decoder;
  return decoder;
}

}  // namespace

Mp3Decoder::Result readSoundFile(const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  std::error_code error;
  const auto status = fs::status(file, error);
  if (status.type() == fs::file_type::not_found) return {nullptr, "no such file"};
  if (error) return {nullptr, "cannot be read: " + error.message()};
  if (fs::is_directory(status)) return {nullptr, "a directory, not a file"};
  // Only regular files: a device or a pipe could be read from forever.
  if (!fs::is_regular_file(status)) return {nullptr, "not a regular file"};
  const auto size = fs::file_size(file, error);
  if (error) return {nullptr, "cannot be read: " + error.message()};

  std::vector<std::uint8_t> bytes;
  try {
    bytes.resize(static_cast<std::size_t>(size));
  } catch (const std::exception&) {
    return {nullptr, "too large to read"};
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) return {nullptr, "cannot be opened"};
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  if (in.bad()) return {nullptr, "cannot be read"};
  return sharedDecoder().decode(bytes);
}

std::shared_ptr<const SoundData> loadSoundFile(const std::filesystem::path& file) {
  auto result = readSoundFile(file);
  if (!result) report("Sound load failed: " + file.string() + ": " + result.error);
  return result.sound;
}

}  // namespace platform
