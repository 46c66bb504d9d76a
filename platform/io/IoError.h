#pragma once

#include <filesystem>
#include <string>

namespace platform::io {

/** Why a file or the bytes read from it could not be used. */
struct IoError {
  /** Empty when the bytes came from no file (a direct decode). */
  std::filesystem::path path;
  std::string reason;

  /** "PATH: reason", or the reason alone without a path. */
  std::string text() const { return path.empty() ? reason : path.string() + ": " + reason; }
};

}  // namespace platform::io
