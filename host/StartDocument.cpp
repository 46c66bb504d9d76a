/*
 * Loads a module document and adds its root object to the runtime's stage, turning a missing file,
 * a missing root or a failed creation into a message.
 */
#include "host/StartDocument.h"

#include <system_error>

#include "platform/loader/ModuleDocument.h"
#include "platform/runtime/Runtime.h"

namespace platform::host {

std::optional<std::string> loadStartDocument(Runtime& runtime, const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return "cannot show '" + path.string() + "': no such file";
  // The document's own problems are reported line by line as it loads; what loads is shown.
  auto module = loader::ModuleDocument::load(path, nullptr);
  const doc::Document& document = module->document();
  if (!document.hasRoot) {
    // Only the first diagnostic goes into the message; the fallback serves a document that has
    // neither a root nor a diagnostic.
    const std::string why = document.diagnostics.empty() ? "it holds no <svg> root" : document.diagnostics.front().message;
    return "cannot show '" + path.string() + "': " + why;
  }
  auto root = module->createRoot();
  if (!root) return "cannot show '" + path.string() + "': its root could not be made";
  if (root->name().empty()) root->setName("root");
  runtime.stage()->addChild(root);
  return std::nullopt;
}

}  // namespace platform::host
