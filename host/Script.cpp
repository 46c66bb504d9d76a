/*
 * Reads a script into steps that are ready to run. load fetches the file's bytes and hands them to
 * parse, which cuts them into lines and splits each step line into a name and arguments. The
 * table's parser for that name checks the arguments and returns the action to run later. A bad
 * line is recorded as a problem and reading goes on, so one pass collects the mistakes of the
 * whole script. The ScriptLine methods are checks for those parsers to use; the ScriptError they
 * throw is caught in parse.
 */
#include "host/Script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "host/StepTable.h"

namespace platform::host {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimLeft(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  return s;
}

std::vector<std::string> splitBlanks(std::string_view s) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && isBlank(s[i])) ++i;
    std::size_t start = i;
    while (i < s.size() && !isBlank(s[i])) ++i;
    if (i > start) words.emplace_back(s.substr(start, i - start));
  }
  return words;
}

std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (auto& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

template <class T>
bool parseWhole(std::string_view text, T& value) {
  // from_chars skips no leading blanks and stops at the first character that does not fit, so the
  // end must be compared too: "12px" is refused rather than read as 12.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc{} && end == text.data() + text.size();
}

}  // namespace

void ScriptLine::requireArgs(std::size_t min, std::size_t max, std::string_view usage) const {
  if (args.size() < min || args.size() > max) throw ScriptError("usage: " + std::string(usage));
}

double ScriptLine::number(std::size_t index, std::string_view what) const {
  // Call requireArgs first: for a missing argument, at throws std::out_of_range, whose message
  // would not show the usage.
  const std::string& text = args.at(index);
  double value = 0;
  // from_chars reads "inf" and "nan" as doubles without an error, hence the separate test for a
  // finite value.
  if (!parseWhole(text, value) || !std::isfinite(value)) {
    throw ScriptError(std::string(what) + " must be a number, not '" + text + "'");
  }
  return value;
}

long ScriptLine::integer(std::size_t index, std::string_view what, long min, long max) const {
  const std::string& text = args.at(index);
  long value = 0;
  if (!parseWhole(text, value) || value < min || value > max) {
    throw ScriptError(std::string(what) + " must be a whole number from " + std::to_string(min) + " to " +
                      std::to_string(max) + ", not '" + text + "'");
  }
  return value;
}

std::pair<int, int> ScriptLine::size(std::size_t index) const {
  const std::string& text = args.at(index);
  auto x = text.find_first_of("xX");
  int w = 0, h = 0;
  // The first x splits the text: "800x600" gives 800 and 600, while "800x600x2" leaves "600x2" for
  // the height, which parseWhole refuses.
  if (x == std::string::npos || !parseWhole(std::string_view(text).substr(0, x), w) ||
      !parseWhole(std::string_view(text).substr(x + 1), h) || w < 1 || h < 1 || w > 8192 || h > 8192) {
    throw ScriptError("the size must be WIDTHxHEIGHT in whole pixels from 1 to 8192, like 800x600, not '" + text +
                      "'");
  }
  return {w, h};
}

Script Script::parse(std::string_view text, std::string fileName, const StepTable& table) {
  Script script;
  script._fileName = std::move(fileName);
  // A UTF-8 byte order mark would otherwise become part of the first step's name, or hide a '#' at
  // the start.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  int number = 0;
  while (!text.empty()) {
    // Counted before blank lines and comments are skipped, so that diagnostics give the line's
    // number in the file.
    ++number;
    auto eol = text.find('\n');
    // On a last line without a newline eol is npos, and substr then takes all that is left.
    std::string_view raw = text.substr(0, eol);
    text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);

    std::string_view body = trimLeft(raw);
    if (body.empty() || body.front() == '#') continue;

    ScriptLine line;
    line.lineNumber = number;
    std::size_t nameEnd = 0;
    while (nameEnd < body.size() && !isBlank(body[nameEnd])) ++nameEnd;
    line.step = std::string(body.substr(0, nameEnd));
    line.rest = std::string(trimLeft(body.substr(nameEnd)));
    line.args = splitBlanks(line.rest);

    const StepTable::Entry* entry = table.find(line.step);
    if (!entry) {
      script._problems.push_back({number, "unknown step '" + line.step + "' (the steps are " +
                                              joined(table.names()) + ")"});
      continue;
    }
    try {
      // Only the arguments are checked here; the action is stored and not called.
      script._steps.push_back({number, line.step, entry->parse(line)});
    } catch (const std::exception& e) {
      script._problems.push_back({number, line.step + ": " + e.what()});
    }
  }
  return script;
}

Script Script::load(const std::filesystem::path& file, const StepTable& table) {
  auto unreadable = [&](std::string why) {
    Script script;
    script._fileName = file.string();
    script._problems.push_back({0, std::move(why)});
    return script;
  };
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return unreadable("there is no such script");
  if (!std::filesystem::is_regular_file(file, ec)) return unreadable("the script is not a file");
  std::ifstream in(file, std::ios::binary);
  if (!in) return unreadable("cannot read the script");
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return parse(bytes.str(), file.string(), table);
}

std::string Script::diagnostic(int line, std::string_view message) const {
  return _fileName + ":" + std::to_string(line) + ": " + std::string(message);
}

}  // namespace platform::host
