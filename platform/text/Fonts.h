#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform::text {

/** Where Debian installs the book's faces: Andika (fonts-sil-andika), then DejaVu (fonts-dejavu-core). */
std::vector<std::filesystem::path> bookFontDirectories();

/** Makes the font files in these folders (and below them) the only fonts text is laid out and
 *  drawn with, whatever the machine has installed; becomes fontconfig's current configuration.
 *  Returns how many files were loaded; throws std::runtime_error when there were none. */
int pinFonts(const std::vector<std::filesystem::path>& dirs);
/** Pins the book's fonts; the application calls it at start-up. Text laid out before anyone
 *  pinned fonts pins these itself. */
int pinBookFonts();

/** The families text can be set in now, sorted. */
std::vector<std::string> availableFontFamilies();
/** Increases with every pinning, so that layouts made before it start again. */
std::uint64_t fontGeneration();

}  // namespace platform::text
