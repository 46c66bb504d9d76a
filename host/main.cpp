#include <iostream>
#include <string>
#include <vector>

#include "host/Program.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  return platform::host::runProgram(args, {}, std::cout, std::cerr);
}
