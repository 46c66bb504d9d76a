/*
 * Reads a regular file whole into memory, either at once or from a task on the main loop. readFile
 * checks the kind and size of the path before opening it, then reads to the end and holds to the
 * limit as it goes. requestFile posts a task that calls readFile and passes the outcome to one of
 * the two callbacks.
 */
#include "platform/io/FileRequest.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/base/Diagnostics.h"
#include "platform/time/Loop.h"

namespace platform::io {
namespace {

// unique_ptr does not call its deleter for a null pointer, so fclose is not reached after a failed
// fopen.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

std::string tooLarge() { return "larger than the limit of " + std::to_string(kMaxFileBytes) + " bytes"; }

// ENOENT can still occur after readFile has checked the status, since the file may vanish before
// fopen.
std::string openFailure(int error) {
  if (error == EACCES || error == EPERM) return "permission denied";
  if (error == ENOENT) return "no such file";
  return "cannot be opened: " + std::generic_category().message(error);
}

}  // namespace

IoResult<Bytes> readFile(const std::filesystem::path& path) {
  namespace fs = std::filesystem;
  auto fail = [&path](std::string reason) { return IoError{path, std::move(reason)}; };

  std::error_code error;
  const auto status = fs::status(path, error);
  // Tested before the error code, which may be set for a missing file too.
  if (status.type() == fs::file_type::not_found) return fail("no such file");
  if (error) return fail(error == std::errc::permission_denied ? "permission denied" : "cannot be read: " + error.message());
  if (fs::is_directory(status)) return fail("a directory, not a file");
  // A device or a pipe could be read from forever, or block the loop.
  if (!fs::is_regular_file(status)) return fail("not a regular file");
  const auto size = fs::file_size(path, error);
  if (error) return fail("cannot be read: " + error.message());
  if (size > kMaxFileBytes) return fail(tooLarge());

  // Keeps a value left by an earlier call from being taken for the reason fopen failed.
  errno = 0;
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return fail(openFailure(errno));

  // The size is a hint: the file may have changed since, so read to its end either way.
  Bytes bytes(static_cast<std::size_t>(size));
  // A file that shrank gives a short count, and the resize cuts off the unread tail.
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
  std::array<std::uint8_t, 4096> chunk;
  // End of file is noticed only by a read that goes past it: an unchanged 10-byte file fills the
  // vector above and still takes one turn here, with got 0.
  while (!std::ferror(file.get()) && !std::feof(file.get())) {
    const auto got = std::fread(chunk.data(), 1, chunk.size(), file.get());
    if (bytes.size() + got > kMaxFileBytes) return fail(tooLarge());
    bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + got);
  }
  if (std::ferror(file.get())) return fail("cannot be read");
  return bytes;
}

void requestFile(const std::filesystem::path& path, std::function<void(Bytes)> onComplete,
                 std::function<void(const IoError&)> onError, WeakObject owner) {
  if (!onComplete) throw std::invalid_argument("A file request needs a completion callback.");
  // The task owns its path and callbacks, because the caller's arguments may be gone when it runs.
  Loop::main().post(
      [path, onComplete = std::move(onComplete), onError = std::move(onError)] {
        auto result = readFile(path);
        if (result) {
          onComplete(std::move(result.value()));
          return;
        }
        report("File load failed: " + result.error().text());
        if (onError) onError(result.error());
      },
      std::move(owner));
}

}  // namespace platform::io
