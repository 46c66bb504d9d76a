/*
 * Gets a document's bytes from the caller or from a file and hands them to a DocumentParser.
 * loadDocument() checks the path first, and each failure ends in unreadable(), which reports it
 * and returns a document without content.
 */
#include "platform/doc/Document.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/base/Diagnostics.h"
#include "platform/doc/DocumentParser.h"

namespace platform::doc {
namespace {

Document unreadable(const std::filesystem::path& path, std::string why) {
  Document document;
  document.file = path.string();
  Diagnostic diagnostic{document.file, 0, "cannot read the document: " + why};
  platform::report(diagnostic.toString());
  document.diagnostics.push_back(std::move(diagnostic));
  return document;
}

}  // namespace

Document parseDocument(std::string_view bytes, std::string fileName) {
  return DocumentParser(bytes, std::move(fileName)).parse();
}

Document loadDocument(const std::filesystem::path& path) {
  // With an error_code, status() hands failures back here instead of throwing.
  std::error_code error;
  auto status = std::filesystem::status(path, error);
  if (error || !std::filesystem::exists(status)) return unreadable(path, "no such file");
  if (!std::filesystem::is_regular_file(status)) return unreadable(path, "not a file");
  // Binary mode keeps the bytes as they are in the file.
  std::ifstream in(path, std::ios::binary);
  if (!in) return unreadable(path, "cannot open it");
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return unreadable(path, "read error");
  return parseDocument(bytes.str(), path.string());
}

}  // namespace platform::doc
