/*
 * Pins down the text that log() reports. With arguments it gives one line, the caller's class in
 * brackets followed by the comma-joined values; without arguments it gives a numbered stack trace
 * between a header and a footer. Small sample classes do the logging, and the fixture collects the
 * reported lines through the platform reporter. A separate table checks how CallStack reduces a
 * qualified function name to class and function.
 */
#include "core/utils/log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/display/core/Graphic.h"
#include "core/utils/CallStack.h"
#include "core/utils/GridCoordinates.h"
#include "platform/base/Diagnostics.h"
#include "platform/reflect/Value.h"

namespace gr::vop {
namespace logtest {

/** Stands for a class of the book that logs (named, as the book's classes are). */
class AssetsManager {
 public:
  void loadNext() { log("a", 1); }
  void loadMixed() {
    log(std::vector<int>{1, 2}, platform::Value::list({platform::Value("x"), platform::Value(2.5)}), true,
        std::shared_ptr<Graphic>(), GridCoordinates(2, 5));
  }
  void trace() { log(); }
  // The call to log() runs inside the closure's own call operator, yet the line must still carry
  // the class of the enclosing method.
  void fromALambda() {
    auto later = [this] { log("late", _count); };
    later();
  }
  static void fromAStaticMethod() { log("static"); }

 private:
  int _count = 3;
};

/** A class template of the book's kind, logging from its constructor and a member. */
template <class T>
class SoundObject {
 public:
  explicit SoundObject(T name) { log("made", name); }
  void play() const { log("play"); }
};

}  // namespace logtest

namespace {

using Lines = std::vector<std::string>;
using logtest::AssetsManager;

class Log : public ::testing::Test {
 protected:
  void SetUp() override {
    // The view is copied into a string, because its characters need not outlive the call. The
    // closure holds this fixture's address, so it must not stay installed after the test.
    platform::setReporter([this](std::string_view line) { lines.emplace_back(line); });
  }
  // Unhooks the closure before the fixture and its lines are destroyed.
  void TearDown() override { platform::setReporter(nullptr); }
  Lines lines;
};

}  // namespace

TEST_F(Log, ArgumentsFollowTheBracketedCaller) {
  AssetsManager().loadNext();
  // Comparing the whole vector also proves that exactly one line was reported.
  EXPECT_EQ(lines, Lines{"[AssetsManager] a,1"});
}

TEST_F(Log, ListsContributeTheirElementsAndValuesTheirTextForms) {
  AssetsManager().loadMixed();
  // The vector gives 1,2 and the value list x,2.5; the empty pointer becomes null, and the
  // coordinates use their own text form. Nested lists leave no brackets of their own.
  EXPECT_EQ(lines, Lines{"[AssetsManager] 1,2,x,2.5,true,null,[column: 2 row: 5]"});
}

TEST_F(Log, LambdaCountsAsTheMethodItIsWrittenIn) {
  AssetsManager().fromALambda();
  EXPECT_EQ(lines, Lines{"[AssetsManager] late,3"});
}

TEST_F(Log, CallerIsTheClassOfTemplatesConstructorsAndStaticMethods) {
  logtest::SoundObject<std::string> sound("correct.mp3");
  sound.play();
  AssetsManager::fromAStaticMethod();
  // The extra parentheses keep the macro from splitting its arguments at the commas inside the
  // braces.
  EXPECT_EQ(lines, (Lines{"[SoundObject] made,correct.mp3", "[SoundObject] play", "[AssetsManager] static"}));
}

TEST_F(Log, WithoutArgumentsPrintsANumberedStackTrace) {
  AssetsManager().trace();
  // Header, footer and at least two frames are needed; stopping here keeps the index arithmetic
  // below within bounds.
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines.front(), "AssetsManager commences stack trace");
  EXPECT_EQ(lines.back(), "stack trace finished");
  // With five lines there are three frames, at indexes 1 to 3. The outermost comes first, so
  // trace() is at index 3 and the test body that called it at index 2.
  const std::size_t frames = lines.size() - 2;
  EXPECT_EQ(lines[frames], std::to_string(frames) + " --> AssetsManager/trace()");
  EXPECT_EQ(lines[frames - 1],
            std::to_string(frames - 1) + " --> Log_WithoutArgumentsPrintsANumberedStackTrace_Test/TestBody()");
  for (std::size_t i = 1; i <= frames; ++i) {
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(lines[i].rfind(std::to_string(i) + " --> ", 0), 0u) << lines[i];
    // No frame may show the logging function itself or the logtest namespace. The test's own name
    // passes because its "Log" has a capital letter.
    EXPECT_EQ(lines[i].find("log"), std::string::npos) << lines[i];
  }
  for (const auto& line : lines) EXPECT_NE(line.front(), '[') << line;
}

namespace {

// The qualified field is the input as a stack or source location spells it; text is the expected
// short form.
struct FrameCase {
  const char* name;
  const char* qualified;
  const char* text;
};

class CallStackParse : public ::testing::TestWithParam<FrameCase> {};

}  // namespace

TEST_P(CallStackParse, NamesTheClassAndFunction) {
  EXPECT_EQ(CallStack::parse(GetParam().qualified).text(), GetParam().text);
}

// Return type, namespaces, template arguments, parameters and trailing const all drop away, so
// "void gr::vop::Menu::show<gr::vop::Item>(gr::vop::Item const&)" leaves "Menu/show()". A lambda
// is credited to the function around it, while a class's own call operator keeps its name. A
// function without a class, such as main, gets no slash.
INSTANTIATE_TEST_SUITE_P(
    Names, CallStackParse,
    ::testing::Values(
        FrameCase{"Method", "gr::vop::zerva::AssetsManager::loadNext()", "AssetsManager/loadNext()"},
        FrameCase{"Parameters", "gr::vop::Box<int>::open(std::vector<int, std::allocator<int> > const&, int (*)(int))",
                  "Box/open()"},
        FrameCase{"AnonymousNamespace", "(anonymous namespace)::Probe::run() const", "Probe/run()"},
        FrameCase{"TemplateWithReturnType", "void gr::vop::Menu::show<gr::vop::Item>(gr::vop::Item const&)",
                  "Menu/show()"},
        FrameCase{"GccLambda",
                  "gr::vop::CoreMC::CoreMC()::{lambda(platform::Event&)#1}::operator()(platform::Event&) const",
                  "CoreMC/CoreMC()"},
        FrameCase{"ClangLambda", "gr::vop::Menu::open(int)::$_3::operator()() const", "Menu/open()"},
        FrameCase{"CallOperator", "gr::vop::Blast::operator()(double)", "Blast/operator()()"},
        FrameCase{"FreeFunction", "main", "main()"},
        // The names the compiler gives a function where it is written (std::source_location).
        FrameCase{"GccTemplateBindings", "void gr::vop::Menu<T>::show(const U&) [with U = int; T = gr::vop::Item]",
                  "Menu/show()"},
        FrameCase{"GccLambdaInAMethod", "gr::vop::zerva::AssetsManager::loadNext()::<lambda(int)>",
                  "AssetsManager/loadNext()"},
        FrameCase{"GccAnonymousNamespace", "void gr::vop::{anonymous}::Probe::run() const", "Probe/run()"},
        FrameCase{"GccConstructor", "gr::vop::zerva::SoundObject::SoundObject(std::string)",
                  "SoundObject/SoundObject()"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace gr::vop
