#include <iostream>
#include <string>
#include <vector>

#include "app/Start.h"
#include "host/CommandLine.h"
#include "host/Program.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  // A module document named on the command line runs on its own as the application; otherwise the
  // book starts from its root class. A wrong command line is reported by runProgram.
  bool withRoot = true;
  try {
    withRoot = platform::host::parseCommandLine(args).document.empty();
  } catch (const platform::host::CommandLineError&) {
  }
  return platform::host::runProgram(
      args, [withRoot](platform::Runtime& runtime) { tavrin::startApplication(runtime, withRoot); }, std::cout,
      std::cerr);
}
