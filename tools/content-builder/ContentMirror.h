#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tavrin::content {

/** Makes a folder an exact copy of another: files that differ are rewritten, files and folders
 *  that the source lacks are removed, unchanged files are left alone. */
class ContentMirror {
 public:
  ContentMirror(std::filesystem::path source, std::filesystem::path target);

  /** False when something could not be written or removed; errors() says what. */
  bool run();

  const std::vector<std::string>& errors() const { return _errors; }

 private:
  void copyIfChanged(const std::filesystem::path& from, const std::filesystem::path& to);
  void removeStale();

  std::filesystem::path _source;
  std::filesystem::path _target;
  std::vector<std::string> _errors;
};

}  // namespace tavrin::content
