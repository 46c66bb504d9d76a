/*
 * Checks how the host's arguments become options, and how those options change the facts about the
 * device. Good command lines are parsed and their fields read back; deviceFacts then lays the
 * chosen options over a given set of facts, leaving the rest as they were. Bad command lines run
 * as a table of cases, each of which must throw CommandLineError with a telling message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/CommandLine.h"

using namespace platform;
using namespace platform::host;

namespace {

struct BadCommandLine {
  std::vector<std::string> args;
  // It is searched for within the whole message, so the text around it may change freely.
  const char* message;  // a part of the error
};

class CommandLineBadTest : public ::testing::TestWithParam<BadCommandLine> {};

}  // namespace

TEST(CommandLineTest, NothingOpensTheWindowWithTheDefaults) {
  HostOptions o = parseCommandLine({});
  EXPECT_FALSE(o.headless());
  EXPECT_FALSE(o.help);
  EXPECT_EQ(o.width, 1024);
  EXPECT_EQ(o.height, 768);
  EXPECT_TRUE(o.document.empty());
  // With no options given, the facts passed in come back with these three values.
  DeviceFacts facts = o.deviceFacts(DeviceFacts::ofBuildMachine());
  EXPECT_EQ(facts.manufacturer, buildSystemName());
  EXPECT_EQ(facts.touchscreenType, TouchscreenType::None);
  EXPECT_EQ(facts.physicalKeyboardType, KeyboardType::Alphanumeric);
}

TEST(CommandLineTest, ReadsEveryOptionInAnyOrder) {
  // The document stands between options, and values come in both forms, as the next argument and
  // after an equals sign.
  HostOptions o = parseCommandLine({"--os", "iOS", "content/unit1/root.svg", "--headless", "tour.txt", "--touch",
                                    "--no-keyboard", "--size=1280x800", "--out", "shots"});
  EXPECT_TRUE(o.headless());
  EXPECT_EQ(o.script, "tour.txt");
  EXPECT_EQ(o.document, "content/unit1/root.svg");
  EXPECT_EQ(o.outDir, "shots");
  EXPECT_EQ(o.width, 1280);
  EXPECT_EQ(o.height, 800);
  // Starting from default facts shows that these three values come from the options and not from
  // the machine that runs the test.
  DeviceFacts facts = o.deviceFacts({});
  EXPECT_EQ(facts.manufacturer, "iOS");
  EXPECT_EQ(facts.touchscreenType, TouchscreenType::Finger);
  EXPECT_EQ(facts.physicalKeyboardType, KeyboardType::None);
}

TEST(CommandLineTest, TheLastTouchOptionWins) {
  DeviceFacts facts;
  // The base says Finger, so a result of None can only come from --no-touch.
  facts.touchscreenType = TouchscreenType::Finger;
  EXPECT_EQ(parseCommandLine({"--touch", "--no-touch"}).deviceFacts(facts).touchscreenType, TouchscreenType::None);
  // Without either, the host's own finding stands.
  EXPECT_EQ(parseCommandLine({}).deviceFacts(facts).touchscreenType, TouchscreenType::Finger);
}

TEST(CommandLineTest, ADoubleDashEndsTheOptions) {
  // Without the double dash this name would be read as an option, since it starts with dashes
  // itself.
  EXPECT_EQ(parseCommandLine({"--", "--odd-name.svg"}).document, "--odd-name.svg");
}

TEST(CommandLineTest, HelpNamesEveryOption) {
  EXPECT_TRUE(parseCommandLine({"-h"}).help);
  EXPECT_TRUE(parseCommandLine({"--help"}).help);
  std::string help = helpText();
  // An option added to the parser has to be added here by hand; this list is not drawn from it.
  for (const char* option : {"--headless SCRIPT", "--os NAME", "--touch", "--no-touch", "--no-keyboard", "--size WxH",
                             "--out DIR", "--help", "Exit status"}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
}

TEST_P(CommandLineBadTest, IsRefusedWithAReason) {
  try {
    parseCommandLine(GetParam().args);
    // Reached only when nothing was thrown. An exception of another type is not caught here and
    // fails the test through GoogleTest.
    FAIL() << "accepted";
  } catch (const CommandLineError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
  }
}

// An empty value after the equals sign counts as a missing one, and a size needs both numbers with
// a width above 0. A second document is refused rather than replacing the first.
INSTANTIATE_TEST_SUITE_P(
    Options, CommandLineBadTest,
    ::testing::Values(BadCommandLine{{"--fast"}, "unknown option '--fast'"},
                      BadCommandLine{{"--headless"}, "--headless needs a script file"},
                      BadCommandLine{{"--os"}, "--os needs a system name"},
                      BadCommandLine{{"--os="}, "--os needs a system name"},
                      BadCommandLine{{"--size", "big"}, "--size must be WIDTHxHEIGHT"},
                      BadCommandLine{{"--size", "0x768"}, "--size must be WIDTHxHEIGHT"},
                      BadCommandLine{{"--size", "1024x"}, "--size must be WIDTHxHEIGHT"},
                      BadCommandLine{{"--touch=yes"}, "--touch takes no value"},
                      BadCommandLine{{"a.svg", "b.svg"}, "only one document"}));
