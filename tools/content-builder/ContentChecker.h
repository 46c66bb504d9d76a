#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/doc/Diagnostic.h"
#include "platform/doc/Document.h"

namespace tavrin::content {

/** Validates module documents against the rules every module of the book follows; collects what
 *  is wrong as file:line diagnostics and never throws on bad content. */
class ContentChecker {
 public:
  /** The name of a module file. */
  static constexpr std::string_view kModuleFile = "root.svg";

  /** Checks every module file below contentDir, in path order, with the module id its folders give. */
  void checkTree(const std::filesystem::path& contentDir);
  /** Checks one module; kind names are compared with those of every module checked before. */
  void checkModule(const platform::doc::Document& document, std::string_view moduleId);

  const std::vector<platform::doc::Diagnostic>& diagnostics() const { return _diagnostics; }
  bool passed() const { return _diagnostics.empty(); }

 private:
  struct Definition {
    std::string file;
    int line = 0;
  };

  /** Where the module files lie: the home module, and each unit's activities numbered from 1 without a gap. */
  void checkFolders(const std::filesystem::path& contentDir, const std::vector<std::filesystem::path>& modules);

  std::vector<platform::doc::Diagnostic> _diagnostics;
  /** Every kind name defined so far (declaration and props kinds), where it was defined first. */
  std::map<std::string, Definition, std::less<>> _kinds;
};

}  // namespace tavrin::content
