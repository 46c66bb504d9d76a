/*
 * Makes the target match the source in two passes: the first walks the source, creating folders
 * and copying files whose bytes differ, the second walks the target and removes what has no
 * counterpart. Failures are gathered in _errors and the work goes on with the next entry where it
 * can, so a false result may leave the target partly updated.
 */
#include "tools/content-builder/ContentMirror.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

namespace tavrin::content {
namespace fs = std::filesystem;

namespace {

// Only files of equal size are read. A missing b, or a size that cannot be had, counts as a
// difference and so leads to a copy.
bool sameBytes(const fs::path& a, const fs::path& b) {
  std::error_code error;
  if (!fs::is_regular_file(b, error) || fs::file_size(a, error) != fs::file_size(b, error) || error) return false;
  std::ifstream left(a, std::ios::binary), right(b, std::ios::binary);
  return std::equal(std::istreambuf_iterator<char>(left), std::istreambuf_iterator<char>(),
                    std::istreambuf_iterator<char>(right), std::istreambuf_iterator<char>());
}

}  // namespace

ContentMirror::ContentMirror(fs::path source, fs::path target) : _source(std::move(source)), _target(std::move(target)) {}

bool ContentMirror::run() {
  _errors.clear();
  std::error_code error;
  if (!fs::is_directory(_source, error)) {
    _errors.push_back(_source.string() + ": not a folder");
    return false;
  }
  // symlink_status does not follow links, so a link to a folder is removed here too, and a real
  // folder takes its place.
  if (fs::exists(fs::symlink_status(_target, error)) && !fs::is_directory(fs::symlink_status(_target, error))) {
    fs::remove(_target, error);
  }
  fs::create_directories(_target, error);
  if (error) {
    _errors.push_back(_target.string() + ": " + error.message());
    return false;
  }
  for (auto it = fs::recursive_directory_iterator(_source, error); !error && it != fs::recursive_directory_iterator();
       it.increment(error)) {
    fs::path to = _target / it->path().lexically_relative(_source);
    // A code of its own for the entry keeps one failure from ending the walk, which stops on
    // error.
    std::error_code step;
    if (it->is_directory(step)) {
      if (!fs::is_directory(fs::symlink_status(to, step))) fs::remove(to, step);
      fs::create_directories(to, step);
      if (step) _errors.push_back(to.string() + ": " + step.message());
    } else if (it->is_regular_file(step)) {
      copyIfChanged(it->path(), to);
    }
  }
  if (error) _errors.push_back(_source.string() + ": " + error.message());
  removeStale();
  return _errors.empty();
}

void ContentMirror::copyIfChanged(const fs::path& from, const fs::path& to) {
  if (sameBytes(from, to)) return;
  std::error_code error;
  // copy_file cannot replace a folder with a file, so the folder has to go first.
  if (fs::is_directory(fs::symlink_status(to, error))) fs::remove_all(to, error);
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
  if (error) _errors.push_back(to.string() + ": " + error.message());
}

void ContentMirror::removeStale() {
  std::vector<fs::path> stale;
  std::error_code error;
  for (auto it = fs::recursive_directory_iterator(_target, error); !error && it != fs::recursive_directory_iterator();
       it.increment(error)) {
    fs::path from = _source / it->path().lexically_relative(_target);
    std::error_code step;
    auto status = fs::symlink_status(from, step);
    // The kind must match as well as the name: a folder stays only for a folder, a file only for a
    // regular file.
    bool keep = it->is_directory(step) ? fs::is_directory(status) : fs::is_regular_file(status);
    if (!keep) {
      stale.push_back(it->path());
      // remove_all will take the whole folder, so its content need not be listed.
      if (it->is_directory(step)) it.disable_recursion_pending();
    }
  }
  if (error) _errors.push_back(_target.string() + ": " + error.message());
  // Removal waits until the walk is over, so that the iterator never stands in a folder that is
  // being deleted.
  for (const auto& path : stale) {
    fs::remove_all(path, error);
    if (error) _errors.push_back(path.string() + ": " + error.message());
  }
}

}  // namespace tavrin::content
