/*
 * Reads the arguments, then prints the help, runs a script on a headless host or opens a window.
 * Both hosts start the stage in the same way, the application first and then the optional
 * document, and whatever happened comes back as the exit status.
 */
#include "host/Program.h"

#include <ostream>

#include "host/CommandLine.h"
#include "host/HeadlessHost.h"
#include "host/Script.h"
#include "host/StartDocument.h"
#include "host/WindowHost.h"
#include "platform/base/Diagnostics.h"

namespace platform::host {
namespace {

// The application, then the document, on the stage of a host that is up. False when the document
// cannot be shown (already reported).
bool startOnStage(Runtime& runtime, const HostOptions& options, const StartApplication& startApplication,
                  std::ostream& err) {
  // The application is optional; calling an empty std::function would throw
  // std::bad_function_call.
  if (startApplication) guarded([&] { startApplication(runtime); });
  if (options.document.empty()) return true;
  if (auto error = loadStartDocument(runtime, options.document)) {
    err << "tavrin: " << *error << std::endl;
    return false;
  }
  return true;
}

// Goes from checks to effects: the script is parsed whole and the output folder made before the
// application starts, so one bad line means that no step runs.
int runHeadless(const HostOptions& options, const StartApplication& startApplication, std::ostream& out,
                std::ostream& err) {
  HeadlessHost host(options, out, err);
  // The step table belongs to the host, so the host has to exist before the script can be parsed.
  Script script = Script::load(options.script, host.steps());
  if (!script.ok()) {
    host.run(script);  // reports the problems, runs nothing
    return 1;
  }
  if (!options.outDir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(options.outDir, ec);
    // The error code is not consulted: what counts is whether the folder is there now, so one that
    // already existed passes.
    if (!std::filesystem::is_directory(options.outDir)) {
      err << "tavrin: cannot make the output folder '" << options.outDir.string() << "'" << std::endl;
      return 1;
    }
  }
  if (!startOnStage(host.runtime(), options, startApplication, err)) return 1;
  int failures = host.run(script);
  if (failures > 0) {
    err << "tavrin: " << failures << (failures == 1 ? " step" : " steps") << " of " << script.fileName()
        << " failed" << std::endl;
  }
  return failures > 0 ? 1 : 0;
}

int runWindow(const HostOptions& options, const StartApplication& startApplication, std::ostream& err) {
  WindowHost host(options, err);
  if (!host.open()) return 1;
  if (!startOnStage(host.runtime(), options, startApplication, err)) return 1;
  return host.run();
}

}  // namespace

int runProgram(const std::vector<std::string>& args, const StartApplication& startApplication, std::ostream& out,
               std::ostream& err) {
  HostOptions options;
  try {
    options = parseCommandLine(args);
  } catch (const CommandLineError& e) {
    err << "tavrin: " << e.what() << "\nTry 'tavrin --help' for the options." << std::endl;
    return 2;
  }
  if (options.help) {
    out << helpText();
    return 0;
  }
  return options.headless() ? runHeadless(options, startApplication, out, err)
                            : runWindow(options, startApplication, err);
}

}  // namespace platform::host
