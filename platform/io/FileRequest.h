#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/base/Object.h"
#include "platform/io/IoResult.h"

namespace platform::io {

using Bytes = std::vector<std::uint8_t>;

/** Files above this size are refused rather than read. */
inline constexpr std::uintmax_t kMaxFileBytes = 256u << 20;

/** The whole of a regular file, read now; an error for a missing file, a directory, a device, no
 *  permission, or more than kMaxFileBytes. Reports nothing. */
IoResult<Bytes> readFile(const std::filesystem::path& path);

/** Reads the file on a later turn of the main loop, never inside this call, then calls onComplete
 *  with its bytes, or reports "File load failed: PATH: reason" and calls onError (which may be
 *  empty). Nothing is read or called once the owner is gone; the owner is never kept alive.
 *  Throws std::invalid_argument without onComplete. */
void requestFile(const std::filesystem::path& path, std::function<void(Bytes)> onComplete,
                 std::function<void(const IoError&)> onError = {}, WeakObject owner = {});

}  // namespace platform::io
