#pragma once

// The whole application run headless in a temporary application folder: the component library
// beside it, the real home module and a small tree of test activities under externalSWF/, the
// sounds and the intro under assets/.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Dump.h"
#include "tests/support/SoundJournal.h"

namespace platform {
class Runtime;
}

namespace e2e_test {

class AppScript : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /** Puts the book's own content (content/ of the source tree) in place of the test tree. */
  void useBookContent();
  /** Takes a file or folder out of the application folder before the run. */
  void removeFromFolder(const std::filesystem::path& relative);
  /** Puts a file of the source tree in the application folder before the run, over what lies there. */
  void copyIntoFolder(const std::filesystem::path& sourceFile, const std::filesystem::path& relative);
  /** Sounds of the module's own (copies of the global sound `from`), in the sound folder under the
   *  module's place, e.g. giveModuleSounds("{Unit 8}/Activity 1", {"ala.mp3"}). */
  void giveModuleSounds(const std::filesystem::path& module, const std::vector<const char*>& names,
                        const char* from = "correct.mp3");
  /** Runs the script of tests/e2e-app/data/ with the options; returns the exit status. */
  int run(const std::string& script, const std::vector<std::string>& options = {});

  /** A dump the script wrote, by its file name. */
  Dump dump(const std::string& name) const;
  /** Whether a log line contains every one of the texts. */
  bool logged(const std::vector<std::string_view>& texts) const;
  /** The log lines other than the trace of the home menu's clicks and the video service's choice
   *  of player: in a run where everything is in place, none. */
  std::vector<std::string> problemsLogged() const;
  /** The entries of the probes' journal that start with the prefix, in order. */
  static std::vector<std::string> journalOf(std::string_view prefix = "");

  /** The sounds the run started, in order, noted at every stage frame. */
  static tavrin::testing::SoundJournal& sounds();

  /** Runs once the application has started, before the first step. */
  std::function<void(platform::Runtime&)> onStart;

  std::filesystem::path folder;
  std::filesystem::path out;
  std::string stdOut;
  std::string stdErr;
  std::vector<std::string> reported;
};

}  // namespace e2e_test
