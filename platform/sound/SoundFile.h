#pragma once

#include <filesystem>
#include <memory>

#include "platform/sound/Mp3Decoder.h"

namespace platform {

/** Reads a whole MP3 file, a regular file within the size limit of io::readFile, and decodes it;
 *  main thread only (it shares one decoder).
 *  On failure reports "Sound load failed: FILE: reason" and gives null. */
std::shared_ptr<const SoundData> loadSoundFile(const std::filesystem::path& file);

/** The same, with the reason instead of a report. */
Mp3Decoder::Result readSoundFile(const std::filesystem::path& file);

}  // namespace platform
