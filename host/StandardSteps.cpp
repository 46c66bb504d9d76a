/*
 * Fills the table of script steps. Each entry pairs a name and a usage text with a parser, which
 * checks a line's arguments while the script is being read and returns an action that runs later
 * against the host. Bad arguments throw ScriptError in the parser, so they are found before the
 * script starts. The actions hold copies of the checked values, because the ScriptLine is gone by
 * the time they run.
 */
#include "host/StandardSteps.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <filesystem>

#include "host/Expectation.h"
#include "host/HeadlessHost.h"
#include "host/KeyNames.h"
#include "host/Utf8.h"
#include "platform/gesture/SyntheticTouch.h"

namespace platform::host {
namespace {

// Pointer ids are read as long and then cast to int; this limit keeps the cast from losing
// anything.
constexpr long kMaxPointerId = INT_MAX;
/** Enough for any smooth gesture; each step is a move of every finger. */
constexpr long kMaxTouchSteps = 10000;
/** An hour of the clock at a time: every frame of a wait runs, so a longer one would run for ages. */
constexpr double kMaxWaitMs = 60 * 60 * 1000;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

/** What follows the first `words` blank-separated words of text and the blanks after them. */
std::string textAfterWords(const std::string& text, int words) {
  // Working on the text instead of the split arguments keeps the blanks inside what remains:
  // "title text  two  words" with words = 2 gives "two  words". With too few words the result is
  // empty.
  std::size_t at = 0;
  for (int i = 0; i < words; ++i) {
    while (at < text.size() && isBlank(text[at])) ++at;
    while (at < text.size() && !isBlank(text[at])) ++at;
  }
  while (at < text.size() && isBlank(text[at])) ++at;
  return text.substr(at);
}

std::string lowerExtension(const std::string& file) {
  std::string ext = std::filesystem::path(file).extension().string();
  // The parameter is an unsigned char because tolower is undefined for negative values, which a
  // non-ASCII byte can have as a plain char.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext;
}

// The file's extension is lowered before the comparison but ext is not, so pass ext in lower case
// with its dot: "A.PNG" then passes for ".png".
void requireExtension(const std::string& file, const char* ext, const char* what) {
  if (lowerExtension(file) != ext) throw ScriptError(std::string("the ") + what + " file must end in " + ext + ", not '" + file + "'");
}

int pointerIdArg(const ScriptLine& line, std::size_t index) {
  // A step without an id acts as pointer 0, so a press and a release that both leave it out belong
  // together.
  if (line.args.size() <= index) return 0;
  return static_cast<int>(line.integer(index, "the pointer id", 0, kMaxPointerId));
}

// press, move and release share their arguments: X Y [ID].
StepTable::Parser pointerStep(const char* usage, void (HeadlessHost::*act)(double, double, int)) {
  // usage is captured as a bare pointer and read when a line is parsed, so it must live as long as
  // the table; the callers pass string literals.
  return [usage, act](const ScriptLine& line) -> StepAction {
    line.requireArgs(2, 3, usage);
    double x = line.number(0, "X"), y = line.number(1, "Y");
    int id = pointerIdArg(line, 2);
    return [=](HeadlessHost& host) { (host.*act)(x, y, id); };
  };
}

int touchStepsArg(const ScriptLine& line, std::size_t index) {
  // Left out, the count is DEFAULT_TOUCH_STEPS; given, it must be at least 1.
  if (line.args.size() <= index) return DEFAULT_TOUCH_STEPS;
  return static_cast<int>(line.integer(index, "STEPS", 1, kMaxTouchSteps));
}

double distanceArg(const ScriptLine& line, std::size_t index, const char* what) {
  double d = line.number(index, what);
  // Zero passes here, unlike in extentArg.
  if (d < 0) throw ScriptError(std::string(what) + " must not be negative, not '" + line.args[index] + "'");
  return d;
}

double extentArg(const ScriptLine& line, std::size_t index, const char* what) {
  double d = line.number(index, what);
  // Fractions are allowed from 1 up: 1.5 passes and 0.5 is refused.
  if (!(d >= 1)) throw ScriptError(std::string(what) + " must be at least 1, not '" + line.args[index] + "'");
  return d;
}

}  // namespace

StepTable standardSteps() {
  StepTable table;

  table.add("wait", "wait MS", [](const ScriptLine& line) -> StepAction {
    line.requireArgs(1, 1, "wait MS");
    double ms = line.number(0, "MS");
    if (ms < 0) throw ScriptError("MS must not be negative, not '" + line.args[0] + "'");
    // The message spells out the value of kMaxWaitMs, so change the two together.
    if (ms > kMaxWaitMs) {
      throw ScriptError("MS must be at most 3600000 (an hour; wait again for more), not '" + line.args[0] + "'");
    }
    return [ms](HeadlessHost& host) { host.wait(ms); };
  });

  table.add("tap", "tap X Y", [](const ScriptLine& line) -> StepAction {
    line.requireArgs(2, 2, "tap X Y");
    double x = line.number(0, "X"), y = line.number(1, "Y");
    return [x, y](HeadlessHost& host) { host.tap(x, y); };
  });

  table.add("press", "press X Y [ID]", pointerStep("press X Y [ID]", &HeadlessHost::press));
  table.add("move", "move X Y [ID]", pointerStep("move X Y [ID]", &HeadlessHost::move));
  table.add("release", "release X Y [ID]", pointerStep("release X Y [ID]", &HeadlessHost::release));

  table.add("pinch", "pinch X Y D0 D1 [STEPS]", [](const ScriptLine& line) -> StepAction {
    line.requireArgs(4, 5, "pinch X Y D0 D1 [STEPS]");
    Point centre{line.number(0, "X"), line.number(1, "Y")};
    double from = distanceArg(line, 2, "D0"), to = distanceArg(line, 3, "D1");
    int steps = touchStepsArg(line, 4);
    return [=](HeadlessHost& host) { host.pinch(centre, from, to, steps); };
  });

  table.add("pan", "pan X0 Y0 X1 Y1 [FINGERS] [STEPS]", [](const ScriptLine& line) -> StepAction {
    line.requireArgs(4, 6, "pan X0 Y0 X1 Y1 [FINGERS] [STEPS]");
    Point from{line.number(0, "X0"), line.number(1, "Y0")};
    Point to{line.number(2, "X1"), line.number(3, "Y1")};
    // FINGERS comes before STEPS, so a step count can only be given along with a finger count:
    // "pan 0 0 100 0 2 20" pans with 2 fingers in 20 steps.
    int fingers = line.args.size() > 4 ? static_cast<int>(line.integer(4, "FINGERS", 1, MAX_TOUCH_FINGERS)) : 1;
    int steps = touchStepsArg(line, 5);
    return [=](HeadlessHost& host) { host.pan(from, to, fingers, steps); };
  });

  table.add("key", "key NAME", [](const ScriptLine& line) -> StepAction {
    line.requireArgs(1, 1, "key NAME");
    // The name is resolved while the script is read, so a misspelt key is reported with its line
    // before anything runs.
    auto stroke = keyByName(line.args[0]);
    if (!stroke) {
      throw ScriptError("unknown key '" + line.args[0] + "' (a key is one character or one of " + keyNames() + ")");
    }
    return [k = *stroke](HeadlessHost& host) { host.key(k); };
  });

  table.add("type", "type TEXT", [](const ScriptLine& line) -> StepAction {
    // There is no upper limit on words, as the text is the rest of the line. Blanks between words
    // and at the end are typed too; those right after the step name are already cut off.
    if (line.rest.empty()) throw ScriptError("usage: type TEXT");
    if (!decodeUtf8(line.rest)) throw ScriptError("the text is not valid UTF-8");
    return [text = line.rest](HeadlessHost& host) { host.type(text); };
  });

  table.add("shot", "shot FILE.png [WxH]", [](const ScriptLine& line) -> StepAction {
    line.requireArgs(1, 2, "shot FILE.png [WxH]");
    requireExtension(line.args[0], ".png", "shot");
    if (line.args.size() == 1) return [file = line.args[0]](HeadlessHost& host) { host.shot(file); };
    auto size = line.size(1);
    return [file = line.args[0], w = size.first, h = size.second](HeadlessHost& host) { host.shot(file, w, h); };
  });

  table.add("dump", "dump FILE.json", [](const ScriptLine& line) -> StepAction {
    line.requireArgs(1, 1, "dump FILE.json");
    requireExtension(line.args[0], ".json", "dump");
    return [file = line.args[0]](HeadlessHost& host) { host.dump(file); };
  });

  table.add("expect", "expect PATH PROPERTY VALUE", [](const ScriptLine& line) -> StepAction {
    bool isText = line.args.size() >= 2 && line.args[1] == "text";
    // A text may have any number of words, even none: "expect title text" passes on an empty
    // value. Other properties take exactly one word.
    line.requireArgs(isText ? 2 : 3, isText ? SIZE_MAX : 3, "expect PATH PROPERTY VALUE");
    // A text is the rest of the line after the property, blanks inside kept.
    std::string value = isText ? textAfterWords(line.rest, 2) : line.args[2];
    // Built here and not in the action, so an exception from the constructor becomes a problem of
    // this line when the script is read.
    Expectation expectation(line.args[0], line.args[1], value);
    return [expectation](HeadlessHost& host) { expectation.check(*host.runtime().stage()); };
  });

  table.add("play", "play FILE", [](const ScriptLine& line) -> StepAction {
    line.requireArgs(1, 1, "play FILE");
    return [file = line.args[0]](HeadlessHost& host) { host.play(file); };
  });

  table.add("video", "video FILE X Y W H", [](const ScriptLine& line) -> StepAction {
    line.requireArgs(5, 5, "video FILE X Y W H");
    // Braces evaluate their items from left to right, so the leftmost bad argument is the one
    // reported.
    Rectangle viewport{line.number(1, "X"), line.number(2, "Y"), extentArg(line, 3, "W"), extentArg(line, 4, "H")};
    return [file = line.args[0], viewport](HeadlessHost& host) { host.video(file, viewport); };
  });

  table.add("echo", "echo TEXT", [](const ScriptLine& line) -> StepAction {
    // No argument check: a bare echo passes on an empty text.
    return [text = line.rest](HeadlessHost& host) { host.echo(text); };
  });

  table.add("background", "background", [](const ScriptLine& line) -> StepAction {
    line.requireArgs(0, 0, "background");
    return [](HeadlessHost& host) { host.enterBackground(); };
  });

  table.add("foreground", "foreground", [](const ScriptLine& line) -> StepAction {
    line.requireArgs(0, 0, "foreground");
    return [](HeadlessHost& host) { host.enterForeground(); };
  });

  return table;
}

}  // namespace platform::host
