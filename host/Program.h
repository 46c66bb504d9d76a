#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace platform {
class Runtime;
}

namespace platform::host {

/** What starts on the stage once a host is up: the book's application plugs in here. */
using StartApplication = std::function<void(Runtime&)>;

/** The tavrin program: reads the arguments after its name, then opens the window or runs the
 *  script. Returns the exit status (0 fine, 1 something failed, 2 a wrong command line). */
int runProgram(const std::vector<std::string>& args, const StartApplication& startApplication, std::ostream& out,
               std::ostream& err);

}  // namespace platform::host
