#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tavrin::content {

/** The build step of the content tree: checks every module below the source folder and, only when
 *  all of them pass, makes the target folder an exact copy of the source. */
class ContentBuilder {
 public:
  ContentBuilder(std::filesystem::path source, std::filesystem::path target);

  /** True when the content passed and the target was written; content that fails leaves the target untouched. */
  bool run();

  /** What went wrong, one "file:line: message" line (or a file error) each. */
  const std::vector<std::string>& messages() const { return _messages; }

 private:
  std::filesystem::path _source;
  std::filesystem::path _target;
  std::vector<std::string> _messages;
};

}  // namespace tavrin::content
