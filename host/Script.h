#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::host {

class HeadlessHost;
class StepTable;

/** A line of a script that is wrong, or a step that failed; the message names what and why. */
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/** What a step does when the script reaches it; throws ScriptError when the step fails. */
using StepAction = std::function<void(HeadlessHost&)>;

/** One step line, split: the step's name, its arguments (split at blanks) and the text after the
 *  name (for steps that take the rest of the line). */
struct ScriptLine {
  int lineNumber = 0;
  std::string step;
  std::vector<std::string> args;
  std::string rest;

  /** Throws ScriptError "usage: USAGE" unless there are min..max arguments. */
  void requireArgs(std::size_t min, std::size_t max, std::string_view usage) const;
  /** The argument as a finite number; throws ScriptError naming `what` otherwise. */
  double number(std::size_t index, std::string_view what) const;
  /** The argument as a whole number from min to max; throws ScriptError naming `what` otherwise. */
  long integer(std::size_t index, std::string_view what, long min, long max) const;
  /** The argument as a size "WxH" of whole pixels from 1 to 8192; throws ScriptError otherwise. */
  std::pair<int, int> size(std::size_t index) const;
};

/** A script of steps, read and checked as a whole before anything runs. */
class Script {
 public:
  struct Step {
    int line;
    std::string name;
    StepAction action;
  };
  struct Problem {
    int line;
    std::string message;
  };

  /** Reads the text line by line: blank lines and lines starting with '#' are skipped; every
   *  other line is a step of the table. Never throws: bad lines become problems. */
  static Script parse(std::string_view text, std::string fileName, const StepTable& table);
  /** Reads a script file; a file that cannot be read gives one problem on line 0. */
  static Script load(const std::filesystem::path& file, const StepTable& table);

  const std::string& fileName() const { return _fileName; }
  const std::vector<Step>& steps() const { return _steps; }
  const std::vector<Problem>& problems() const { return _problems; }
  bool ok() const { return _problems.empty(); }

  /** "SCRIPT:LINE: message", the form every script diagnostic takes. */
  std::string diagnostic(int line, std::string_view message) const;

 private:
  std::string _fileName;
  std::vector<Step> _steps;
  std::vector<Problem> _problems;
};

}  // namespace platform::host
