/*
 * Turns the program's arguments into a HostOptions in one pass from left to right, and builds the
 * help text. An argument is first tried as the document, then as the "--" that ends the options,
 * and what is left is split at "=" and matched by name. Errors leave by CommandLineError, so a
 * caller gets either complete options or none at all. Options that take a value may consume the
 * following argument, which moves the loop's own index on.
 */
#include "host/CommandLine.h"

#include <charconv>

namespace platform::host {
namespace {

// The first x or X splits the text and each half must be a whole number in full: "1280x800" gives
// 1280 and 800, while "10x20x30" fails because the second half, "20x30", is not used up. An empty
// half, a sign such as "+5" or a blank fails too. width may already be overwritten when height
// turns out wrong, so the results count only when this returns true.
bool parseSize(const std::string& text, int& width, int& height) {
  auto x = text.find_first_of("xX");
  if (x == std::string::npos) return false;
  auto whole = [](std::string_view s, int& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc{} && end == s.data() + s.size() && out >= 1 && out <= 8192;
  };
  std::string_view all(text);
  return whole(all.substr(0, x), width) && whole(all.substr(x + 1), height);
}

}  // namespace

HostOptions parseCommandLine(const std::vector<std::string>& args) {
  HostOptions options;
  bool optionsEnded = false;
  bool haveDocument = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    // The empty test must come before arg[0]. An empty argument and a lone "-" count as documents,
    // as does everything after "--", so a document named "-a.svg" can be given as "-- -a.svg".
    if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
      if (haveDocument) {
        throw CommandLineError("only one document can be shown, but both '" + options.document.string() + "' and '" +
                               arg + "' were given");
      }
      options.document = arg;
      haveDocument = true;
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    // "--name=value" reads as "--name value".
    std::string inlineValue;
    bool hasInline = false;
    // Only the first "=" splits, so "--out=a=b" gives the folder "a=b". Short options are not
    // split: "-h=1" stays whole and ends as an unknown option.
    if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      inlineValue = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      hasInline = true;
    }
    // The next argument is taken whatever it looks like: "--out --touch" names a folder "--touch".
    // Because i is captured by reference, the increment keeps the loop from reading the value
    // again as an argument.
    auto value = [&](const char* what) -> std::string {
      if (hasInline) return inlineValue;
      if (i + 1 >= args.size()) throw CommandLineError(arg + " needs " + what);
      return args[++i];
    };
    // Tests hasInline rather than the text, so "--touch=" is refused just like "--touch=yes".
    auto noValue = [&] {
      if (hasInline) throw CommandLineError(arg + " takes no value");
    };

    if (arg == "-h" || arg == "--help") {
      noValue();
      // Reading goes on after the help option, so a mistake later in the line still throws.
      options.help = true;
    } else if (arg == "--headless") {
      std::string script = value("a script file");
      // value() only guarantees that an argument was there; "--headless=" or a quoted empty
      // argument still arrives here as an empty string.
      if (script.empty()) throw CommandLineError("--headless needs a script file");
      options.script = script;
    } else if (arg == "--os") {
      std::string name = value("a system name (Windows, Macintosh, iOS, Android or Linux)");
      if (name.empty()) throw CommandLineError("--os needs a system name (Windows, Macintosh, iOS, Android or Linux)");
      options.os = name;
    } else if (arg == "--touch") {
      noValue();
      options.touch = true;
    } else if (arg == "--no-touch") {
      noValue();
      // --touch and --no-touch write the same field, so the later one on the line wins.
      options.touch = false;
    } else if (arg == "--no-keyboard") {
      noValue();
      options.noKeyboard = true;
    } else if (arg == "--size") {
      std::string size = value("a size WIDTHxHEIGHT, like 1280x800");
      if (!parseSize(size, options.width, options.height)) {
        throw CommandLineError("--size must be WIDTHxHEIGHT in whole pixels from 1 to 8192, like 1280x800, not '" +
                               size + "'");
      }
    } else if (arg == "--out") {
      std::string dir = value("a folder");
      if (dir.empty()) throw CommandLineError("--out needs a folder");
      options.outDir = dir;
    } else {
      throw CommandLineError("unknown option '" + arg + "'");
    }
  }
  return options;
}

std::string helpText() {
  // Put into the text below as the default for --os, so the help differs with the system the
  // program was built for.
  std::string os = buildSystemName();
  return "Usage:\n"
         "  tavrin [OPTIONS] [DOCUMENT]                    open the book in a window\n"
         "  tavrin --headless SCRIPT [OPTIONS] [DOCUMENT]  run a script of steps, without a window\n"
         "\n"
         "DOCUMENT is a module document (a root.svg) to show on the stage.\n"
         "\n"
         "Options:\n"
         "  --headless SCRIPT  run the steps in the file SCRIPT on a virtual clock, as fast as\n"
         "                     the machine allows, with no window; sound is silent but keeps\n"
         "                     time\n"
         "  --os NAME          the operating system the device reports: Windows, Macintosh,\n"
         "                     iOS, Android or Linux (default: " + os + ", the system this\n"
         "                     program was built for)\n"
         "  --touch            the device has a touch screen (fingers)\n"
         "  --no-touch         the device has no touch screen (the default headless; a window\n"
         "                     asks the machine)\n"
         "  --no-keyboard      the device has no physical keyboard\n"
         "  --size WxH         the window's size in pixels (default 1024x768); headless, the\n"
         "                     size of shots that name none\n"
         "  --out DIR          where shots and dumps with relative names go (default: the\n"
         "                     script's folder)\n"
         "  -h, --help         show this help and exit\n"
         "\n"
         "Options may come in any order and also be written --name=VALUE.\n"
         "Script steps: wait, tap, press, move, release, pinch, pan, key, type, play, video,\n"
         "shot, dump, expect, echo, background, foreground; see docs/headless-scripts.md.\n"
         "\n"
         "Exit status: 0 when everything went well; 1 when a script step failed, the document\n"
         "could not be shown or no window could be opened; 2 when the command line is wrong.\n";
}

}  // namespace platform::host
