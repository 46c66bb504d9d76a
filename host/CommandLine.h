#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "host/HostOptions.h"

namespace platform::host {

/** A command line that cannot be understood; what() says what is wrong, ready to print. */
class CommandLineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/** Reads the arguments after the program's name. Throws CommandLineError. */
HostOptions parseCommandLine(const std::vector<std::string>& args);

/** The text `tavrin --help` prints. */
std::string helpText();

}  // namespace platform::host
