#pragma once

#include <filesystem>

namespace platform {
class Runtime;
}

namespace tavrin {

/** Starts the book on the runtime's stage: the application folder is the program's own folder,
 *  every class of the application is defined in the application's class space and, withRoot, the
 *  root class tavrin.Tavrin is put on the stage under the name "root", which starts it. Without
 *  it (a module document runs on its own as the application) nothing is put on the stage. A
 *  folder given here is the application folder instead of the program's (tests, benchmarks). */
void startApplication(platform::Runtime& runtime, bool withRoot, const std::filesystem::path& folder = {});

/** Defines every class of the application in the application's class space; once per run. */
void defineApplicationClasses();

}  // namespace tavrin
