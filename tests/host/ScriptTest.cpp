/*
 * Covers reading a tour script into steps and problems, without running any step. Script::parse
 * takes the text, a name for messages and a StepTable, whose readers check each line's arguments
 * and return an action. One table of lines must each read as a single step, and another must each
 * give one problem with a telling message. The remaining tests cover line numbering, comments,
 * tables extended by the caller, raw text and a file that does not exist.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/Script.h"
#include "host/StandardSteps.h"
#include "host/StepTable.h"

using namespace platform::host;

namespace {

struct GoodLine {
  const char* text;
  const char* step;
};

struct BadLine {
  const char* text;
  const char* message;  // a part of the problem's message
};

class ScriptGoodLineTest : public ::testing::TestWithParam<GoodLine> {};
class ScriptBadLineTest : public ::testing::TestWithParam<BadLine> {};

}  // namespace

TEST_P(ScriptGoodLineTest, ReadsAsOneStep) {
  Script script = Script::parse(GetParam().text, "tour.txt", standardSteps());
  // The streamed message is evaluated only on failure, so front() is not reached when there are no
  // problems.
  ASSERT_TRUE(script.ok()) << script.problems().front().message;
  ASSERT_EQ(script.steps().size(), 1u);
  EXPECT_EQ(script.steps()[0].name, GetParam().step);
  EXPECT_EQ(script.steps()[0].line, 1);
}

// Several rows sit on a limit: 3600000 is the longest wait accepted, and 0 is a valid wait. Others
// show what is tolerated: an upper-case .PNG ending, leading blanks, a trailing carriage return,
// negative coordinates, and an echo without text.
INSTANTIATE_TEST_SUITE_P(
    Steps, ScriptGoodLineTest,
    ::testing::Values(GoodLine{"wait 1000", "wait"}, GoodLine{"wait 0.5", "wait"}, GoodLine{"wait 0", "wait"},
                      GoodLine{"wait 3600000", "wait"},
                      GoodLine{"tap 512 384", "tap"}, GoodLine{"tap -5 10.25", "tap"},
                      GoodLine{"press 10 20", "press"}, GoodLine{"press 10 20 3", "press"},
                      GoodLine{"move 10 20 0", "move"}, GoodLine{"release 10 20 2", "release"},
                      GoodLine{"key Enter", "key"}, GoodLine{"key backspace", "key"}, GoodLine{"key a", "key"},
                      GoodLine{"key \xCE\xB1", "key"}, GoodLine{"type hello world", "type"},
                      GoodLine{"type \xCE\xB3\xCE\xB5\xCE\xB9\xCE\xB1", "type"}, GoodLine{"shot home.png", "shot"},
                      GoodLine{"shot out/home.PNG 800x600", "shot"}, GoodLine{"dump tree.json", "dump"},
                      GoodLine{"expect root.button currentFrame 2", "expect"},
                      GoodLine{"expect *title visible false", "expect"}, GoodLine{"expect root alpha 0.5", "expect"},
                      GoodLine{"expect root.menu exists true", "expect"}, GoodLine{"echo", "echo"},
                      GoodLine{"echo page two", "echo"}, GoodLine{"  \twait 10\r", "wait"},
                      GoodLine{"background", "background"}, GoodLine{"foreground", "foreground"},
                      GoodLine{"pinch 512 384 100 300", "pinch"}, GoodLine{"pinch 10 10 0 50.5 3", "pinch"},
                      GoodLine{"pan 0 0 100 -20", "pan"}, GoodLine{"pan 0 0 100 0 10 1", "pan"},
                      GoodLine{"play sounds/correct.mp3", "play"}, GoodLine{"play /abs/a.mp3", "play"},
                      GoodLine{"video intro.mp4 0 96 1024 576", "video"}));

// The three lines put in front, a comment, a blank and a good wait, place the tested line at
// number 4. The one step left at the end is that wait, which shows that a bad line adds no step
// and does not spoil its neighbours.
TEST_P(ScriptBadLineTest, IsAProblemOfItsLine) {
  std::string text = std::string("# a tour\n\nwait 10\n") + GetParam().text + "\n";
  Script script = Script::parse(text, "tour.txt", standardSteps());
  ASSERT_EQ(script.problems().size(), 1u);
  EXPECT_EQ(script.problems()[0].line, 4);
  EXPECT_NE(script.problems()[0].message.find(GetParam().message), std::string::npos)
      << "message: " << script.problems()[0].message;
  EXPECT_EQ(script.steps().size(), 1u);
}

// Messages are matched by part, so a row names just the words that matter. Among the less obvious
// rows, "Wait" fails because step names are case-sensitive, "10ms" because the whole word has to
// be a number, and 3600000.5 because it is just over the limit. In "\xC3\x28" the first byte opens
// a two-byte UTF-8 sequence that 0x28 cannot continue.
INSTANTIATE_TEST_SUITE_P(
    Steps, ScriptBadLineTest,
    ::testing::Values(BadLine{"jump 10", "unknown step 'jump'"}, BadLine{"Wait 10", "unknown step 'Wait'"},
                      BadLine{"wait", "usage: wait MS"}, BadLine{"wait soon", "MS must be a number, not 'soon'"},
                      BadLine{"wait -5", "must not be negative"}, BadLine{"wait inf", "must be a number"},
                      BadLine{"wait 10ms", "must be a number"},
                      BadLine{"wait 1e308", "MS must be at most 3600000"},
                      BadLine{"wait 3600000.5", "MS must be at most 3600000"}, BadLine{"tap 10", "usage: tap X Y"},
                      BadLine{"tap 10 20 30", "usage: tap X Y"}, BadLine{"tap x 20", "X must be a number"},
                      BadLine{"press 1 2 -1", "pointer id must be a whole number"},
                      BadLine{"move 1 2 1.5", "pointer id must be a whole number"},
                      BadLine{"release 1", "usage: release X Y [ID]"}, BadLine{"key", "usage: key NAME"},
                      BadLine{"key Home", "unknown key 'Home'"}, BadLine{"key ab", "unknown key 'ab'"},
                      BadLine{"type", "usage: type TEXT"}, BadLine{"type \xC3\x28", "not valid UTF-8"},
                      BadLine{"shot", "usage: shot FILE.png [WxH]"}, BadLine{"shot home.jpg", "must end in .png"},
                      BadLine{"shot home.png 800", "WIDTHxHEIGHT"}, BadLine{"shot home.png 0x600", "WIDTHxHEIGHT"},
                      BadLine{"shot home.png 9000x600", "WIDTHxHEIGHT"}, BadLine{"dump tree.txt", "must end in .json"},
                      BadLine{"expect root.button", "usage: expect PATH PROPERTY VALUE"},
                      BadLine{"expect root colour red", "unknown property 'colour'"},
                      BadLine{"expect root visible yes", "visible is true or false"},
                      BadLine{"expect root x left", "x is a number"},
                      BadLine{"expect root currentFrame 1.5", "currentFrame is a whole number"},
                      BadLine{"background now", "usage: background"},
                      BadLine{"pinch 1 2 3", "usage: pinch X Y D0 D1 [STEPS]"},
                      BadLine{"pinch 1 2 -3 4", "D0 must not be negative"},
                      BadLine{"pinch 1 2 3 4 0", "STEPS must be a whole number"},
                      BadLine{"pan 1 2 3", "usage: pan X0 Y0 X1 Y1 [FINGERS] [STEPS]"},
                      BadLine{"pan 1 2 3 4 11", "FINGERS must be a whole number"},
                      BadLine{"pan 1 2 3 4 2 1.5", "STEPS must be a whole number"},
                      BadLine{"play", "usage: play FILE"}, BadLine{"play a.mp3 b.mp3", "usage: play FILE"},
                      BadLine{"video intro.mp4 0 96 1024", "usage: video FILE X Y W H"},
                      BadLine{"video intro.mp4 0 96 0 576", "W must be at least 1"},
                      BadLine{"video intro.mp4 0 96 1024 wide", "H must be a number"}));

TEST(ScriptTest, ReportsEveryBadLineWithItsNumber) {
  Script script = Script::parse("wait 10\nfly\n\n# fine\ntap 1\nwait 5\n", "tour.txt", standardSteps());
  ASSERT_EQ(script.problems().size(), 2u);
  EXPECT_EQ(script.problems()[0].line, 2);
  EXPECT_EQ(script.problems()[1].line, 5);
  EXPECT_EQ(script.diagnostic(5, script.problems()[1].message), "tour.txt:5: tap: usage: tap X Y");
}

TEST(ScriptTest, SkipsCommentsAndBlankLinesButCountsThem) {
  // The text opens with a UTF-8 byte order mark, which must be dropped before the # is looked for;
  // otherwise the title would be read as an unknown step. Lines end in CRLF here.
  Script script = Script::parse("\xEF\xBB\xBF# title\r\n\r\n   # indented comment\nwait 10\r\n", "t", standardSteps());
  ASSERT_TRUE(script.ok());
  ASSERT_EQ(script.steps().size(), 1u);
  EXPECT_EQ(script.steps()[0].line, 4);
}

TEST(ScriptTest, UnknownStepNamesTheKnownOnes) {
  Script script = Script::parse("rotate 1 2 3\n", "t", standardSteps());
  ASSERT_EQ(script.problems().size(), 1u);
  // The message lists the known steps in this order, beginning with wait.
  EXPECT_NE(script.problems()[0].message.find("wait, tap, press"), std::string::npos);
}

TEST(ScriptTest, AStepAddedToTheTableIsRead) {
  StepTable table = standardSteps();
  std::vector<std::string> seen;
  // The reader runs while the script is parsed, and the action it returns is for running later.
  // Nothing is run here, so an empty action is enough.
  table.add("rotate", "rotate X Y ANGLE", [&](const ScriptLine& line) -> StepAction {
    // The second line has one argument instead of three, so control leaves the reader here and the
    // push below is skipped. That is why seen holds only "1.5".
    line.requireArgs(3, 3, "rotate X Y ANGLE");
    seen.push_back(line.args[2]);
    return [](HeadlessHost&) {};
  });
  Script script = Script::parse("rotate 1 2 1.5\nrotate 1\n", "t", table);
  EXPECT_EQ(seen, std::vector<std::string>{"1.5"});
  ASSERT_EQ(script.problems().size(), 1u);
  // The reader passes only the usage text; the step's name and "usage: " are put in front of it.
  EXPECT_EQ(script.problems()[0].message, "rotate: usage: rotate X Y ANGLE");
}

// The blanks between the step name and its text are dropped, but the double blank inside and the
// one at the end stay. Only the line ending, carriage return included, is cut off.
TEST(ScriptTest, TypeKeepsTheRestOfTheLineAsWritten) {
  StepTable table;
  std::string rest;
  table.add("type", "type TEXT", [&](const ScriptLine& line) -> StepAction {
    rest = line.rest;
    return [](HeadlessHost&) {};
  });
  // The returned Script is not needed, because the reader has already copied the text into rest
  // during the parse.
  Script::parse("type   two  words \r\n", "t", table);
  EXPECT_EQ(rest, "two  words ");
}

TEST(ScriptTest, AMissingFileIsOneProblem) {
  Script script = Script::load("/nonexistent/tour.txt", standardSteps());
  ASSERT_EQ(script.problems().size(), 1u);
  EXPECT_EQ(script.diagnostic(script.problems()[0].line, script.problems()[0].message),
            "/nonexistent/tour.txt:0: there is no such script");
}
