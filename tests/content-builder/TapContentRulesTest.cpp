// The content builder's rules for the tap pages and the kind counts of the units.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContentFixtures.h"
#include "tools/content-builder/ContentChecker.h"

namespace {

using content_test::lineOf;
using content_test::reports;
using content_test::replaced;
using content_test::TemporaryFolder;
using content_test::writeFile;
using tavrin::content::ContentChecker;

// Looks through the messages whatever their file and line, which suits a test that a message is
// absent. Where the place matters, the tests use reports() instead.
bool reportsAnywhere(const ContentChecker& checker, const std::string& text) {
  for (const auto& diagnostic : checker.diagnostics()) {
    if (diagnostic.message.find(text) != std::string::npos) return true;
  }
  return false;
}

// The stretch of the tap module's text that TapExerciseLists swaps for the lists of a row. The
// Pairing row puts the same text back, so it checks the module unchanged.
const std::string kTwoByTwo = R"("answersSettings": [{"id": 1}, {"id": 2}], "slotsSettings": [{"id": 1}, {"id": 2}])";

/** A tap exercise whose lists are replaced: the slots it has and the answers that can fill them. */
struct ListsCase {
  // Also becomes the test's name, so it has to be unique in the suite and made of characters that
  // GoogleTest accepts there.
  const char* name;
  std::string lists;
  /** Empty when the exercise can be completed. */
  std::string message;
};

void PrintTo(const ListsCase& c, std::ostream* os) { *os << c.name; }

class TapExerciseLists : public testing::TestWithParam<ListsCase> {};

TEST_P(TapExerciseLists, SlotThatNoAnswerCanFillIsReportedAtTheExercise) {
  const ListsCase& c = GetParam();
  std::string text = replaced(content_test::tapModule(), kTwoByTwo, c.lists);
  TemporaryFolder tree;
  writeFile(tree.path() / "root.svg", content_test::homeModule());
  // The folder names correspond to the module id Un5Ac1, which the expected messages carry in
  // "PHTapTap__Un5Ac1".
  std::filesystem::path file = tree.path() / "{Unit 5}" / "Activity 1" / "root.svg";
  writeFile(file, text);
  ContentChecker checker;
  checker.checkTree(tree.path());
  // A row without a message asks for a check with no fault at all, not just for the absence of a
  // slot message.
  if (c.message.empty()) {
    EXPECT_TRUE(checker.passed()) << content_test::listing(checker.diagnostics());
  } else {
    // The line is looked up in the changed text, since that is what was written to the file. The
    // report belongs to the line of the exercise's declaration and not to the entry in its list.
    EXPECT_TRUE(reports(checker, file.string(), lineOf(text, R"(id="PHTapTap__Un5Ac1")"), c.message)) << content_test::listing(checker.diagnostics());
  }
}

// Slots are counted from 1 in the messages and use up answers as they are filled. With slots 1 and
// 1 and a single answer 1, the first slot takes the answer and slot 2 is reported; hasMultiClones
// lets that one answer fill both. An answer with isOrphan true fills no slot, while isOrphan false
// leaves it usable.
INSTANTIATE_TEST_SUITE_P(
    ContentChecker, TapExerciseLists,
    testing::Values(
        ListsCase{"Pairing", kTwoByTwo, ""},
        ListsCase{"SlotOfAnIdNoAnswerCarries", R"("answersSettings": [{"id": 1}, {"id": 2}], "slotsSettings": [{"id": 1}, {"id": 3}])",
                  "slot 2 of \"PHTapTap__Un5Ac1\" takes the id 3, and no answer that is left can fill it"},
        ListsCase{"SlotWhoseOnlyAnswerIsADecoy",
                  R"("answersSettings": [{"id": 1}, {"id": 2, "isOrphan": true}], "slotsSettings": [{"id": 1}, {"id": 2}])",
                  "slot 2 of \"PHTapTap__Un5Ac1\" takes the id 2"},
        ListsCase{"TwoSlotsOfAnIdOneSingleUseAnswerCarries",
                  R"("answersSettings": [{"id": 1}, {"id": 2}], "slotsSettings": [{"id": 1}, {"id": 1}])",
                  "slot 2 of \"PHTapTap__Un5Ac1\" takes the id 1"},
        ListsCase{"TwoSlotsOfAMultiCloneAnswersId",
                  R"("answersSettings": [{"id": 1, "hasMultiClones": true}, {"id": 2}], "slotsSettings": [{"id": 1}, {"id": 1}])",
                  ""},
        ListsCase{"DecoyBesideTheRightAnswer",
                  R"("answersSettings": [{"id": 1, "isOrphan": true}, {"id": 2, "isOrphan": false}], "slotsSettings": [{"id": 2}, {"id": 2}])",
                  "slot 2 of \"PHTapTap__Un5Ac1\" takes the id 2"}),
    [](const testing::TestParamInfo<ListsCase>& info) { return std::string(info.param.name); });

/** Writes the home module and the first activities of unit 7 (five in the book), each a tap module of
 *  four kinds. */
void writeUnit7(const std::filesystem::path& tree, int activities) {
  writeFile(tree / "root.svg", content_test::homeModule());
  for (int a = 1; a <= activities; ++a) {
    std::string id = "Un7Ac" + std::to_string(a);
    // The id inside the module has to follow the folder: for a = 3 the file is "{Unit 7}/Activity
    // 3/root.svg" and Un5Ac1 becomes Un7Ac3.
    writeFile(tree / "{Unit 7}" / ("Activity " + std::to_string(a)) / "root.svg",
              replaced(content_test::tapModule(), "Un5Ac1", id));
  }
}

TEST(ContentChecker, UnitWithAllItsActivitiesIsCheckedAgainstItsKindCount) {
  TemporaryFolder tree;
  writeUnit7(tree.path(), 5);
  ContentChecker checker;
  checker.checkTree(tree.path());
  EXPECT_TRUE(reports(checker, (tree.path() / "{Unit 7}").string(), 0,
                      "the 5 activities of unit 7 declare 20 kinds; the unit has 50"))
      << content_test::listing(checker.diagnostics());
  // Unit 7 is the only unit in this tree, so a complete unit alone must not set off the count of
  // the whole book.
  EXPECT_FALSE(reportsAnywhere(checker, "the book declares")) << "the book's count waits for every unit";
}

// Four activities give 16 kinds, also short of 50, yet nothing is reported: the count starts once
// all five activities are present.
TEST(ContentChecker, UnitStillBeingWrittenIsNotCounted) {
  TemporaryFolder tree;
  writeUnit7(tree.path(), 4);
  ContentChecker checker;
  checker.checkTree(tree.path());
  EXPECT_TRUE(checker.passed()) << content_test::listing(checker.diagnostics());
}

}  // namespace
