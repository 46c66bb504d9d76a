#include "app/Start.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "app/AppRuntimeClasses.h"
#include "app/ShellClasses.h"
#include "app/Tavrin.h"
#include "app/swf/ModuleClasses.h"
#include "book/BookClasses.h"
#include "book/utils/AppLocation.h"
#include "core/CoreClasses.h"
#include "platform/reflect/ClassSpace.h"
#include "platform/runtime/Runtime.h"

namespace tavrin {
namespace {

/** The folder of the running program; empty (the working directory) when the system hides it. */
std::filesystem::path programFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : program.parent_path();
}

}  // namespace

void defineApplicationClasses() {
  platform::ClassSpace& space = *platform::ClassSpace::application();
  gr::vop::defineCoreClasses(space);
  gr::vop::zerva::defineBookClasses(space);
  registerRuntimeClasses(space);
  registerModuleClasses(space);
  registerShellClasses(space);
}

void startApplication(platform::Runtime& runtime, bool withRoot, const std::filesystem::path& folder) {
  gr::vop::zerva::AppLocation::setFolder(folder.empty() ? programFolder() : folder);
  defineApplicationClasses();
  if (!withRoot) return;
  // Named before it reaches the stage, where its start-up runs.
  auto root = std::make_shared<Tavrin>();
  root->setName("root");
  runtime.stage()->addChild(root);
}

}  // namespace tavrin
