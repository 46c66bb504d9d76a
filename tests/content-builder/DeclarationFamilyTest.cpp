/*
 * Checks the content builder's table of declaration families against the application's constants
 * and against itself. Two parameterised suites look up one family per case with findFamily,
 * comparing its component with a Library constant or asking whether it takes a given number. The
 * plain tests mostly walk declarationFamilies() to see that names are unique and that references
 * from one family to another lead to an entry.
 */
#include "tools/content-builder/DeclarationFamily.h"

#include <gtest/gtest.h>

#include <set>
#include <ostream>
#include <string>
#include <string_view>

#include "app/library/Library.h"
#include "book/consts/CommonProps.h"
#include "tools/content-builder/FamilyRules.h"

namespace {

using tavrin::Library;
using tavrin::content::findFamily;

struct FamilyComponent {
  std::string_view family;
  std::string_view constant;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Without it a failing case would be shown as raw bytes.
void PrintTo(const FamilyComponent& c, std::ostream* os) { *os << c.family; }

class FamilyTable : public testing::TestWithParam<FamilyComponent> {};

TEST_P(FamilyTable, ComponentIsTheLibraryConstantsValue) {
  const auto* family = findFamily(GetParam().family);
  // A fatal check, because the next line dereferences the pointer; an unknown name then fails its
  // own case without crashing the run.
  ASSERT_NE(family, nullptr);
  EXPECT_EQ(family->component, GetParam().constant);
}

// The last argument names each case after its family, so a failure reads as TapSlot and not as an
// index. GoogleTest wants these names unique and made of letters, digits and underscores, so a
// family can have only one row. A family without a row is not compared with any constant.
INSTANTIATE_TEST_SUITE_P(
    DeclarationFamily, FamilyTable,
    testing::Values(FamilyComponent{"GenericMenu", Library::GENERIC_MENU},
                    FamilyComponent{"TraceController", Library::TRACE_OBJECTS_CONTROLLER},
                    FamilyComponent{"Traceable", Library::TRACE_OBJECT},
                    FamilyComponent{"Segment", Library::TRACE_OBJECT_SEGMENT},
                    FamilyComponent{"Path", Library::TRACE_PATH_CONTAINER},
                    FamilyComponent{"Indicator", Library::BOUND_INDICATOR},
                    FamilyComponent{"ColorExerciseWithID", Library::COLOR_EXERCISE_WITH_ID},
                    FamilyComponent{"ColorPalette", Library::COLOR_PALETTE},
                    FamilyComponent{"ColorButtonWithContent", Library::COLOR_BUTTON_WITH_CONTENT},
                    FamilyComponent{"ColorableObject", Library::COLORABLE_OBJECT_WITH_ID},
                    FamilyComponent{"SolutionButton", Library::SOLUTION_BUTTON},
                    FamilyComponent{"TapTap", Library::TAP_TAP},
                    FamilyComponent{"TapAnswer", Library::TAP_ANSWER},
                    FamilyComponent{"TapSlot", Library::TAP_SLOT},
                    FamilyComponent{"MChoiceExercise", Library::MCHOICE_EXERCISE},
                    FamilyComponent{"MChoiceSentence", Library::MCHOICE_SENTENCE},
                    FamilyComponent{"MChoice", Library::MCHOICE},
                    FamilyComponent{"LessonMenu", Library::LESSON_MENU},
                    FamilyComponent{"LessonNaviButton", Library::LESSON_NAVI_BUTTON}),
    [](const testing::TestParamInfo<FamilyComponent>& info) { return std::string(info.param.family); });

TEST(DeclarationFamily, EveryListNamesAFamilyOfTheTable) {
  for (const auto& family : tavrin::content::declarationFamilies()) {
    for (const auto& list : family.lists) {
      // An entry without a key is passed over, so its child family is not looked up.
      if (list.key.empty()) continue;
      EXPECT_NE(findFamily(list.childFamily), nullptr) << family.name << "." << list.key;
    }
  }
}

TEST(DeclarationFamily, NamesAreUnique) {
  std::set<std::string_view> names;
  // insert reports false in second when the name is already in the set, so a repeated name fails
  // at its second entry and is printed. findFamily returns a single entry for a name and could not
  // tell two apart.
  for (const auto& family : tavrin::content::declarationFamilies()) EXPECT_TRUE(names.insert(family.name).second) << family.name;
}

struct NumberCase {
  std::string_view family;
  /** As written in the kind's name; "" for none. */
  std::string_view number;
  // What takesNumber is expected to return for this family and number.
  bool taken;
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.family << "_" << (c.number.empty() ? "none" : c.number); }

class SymbolNumbers : public testing::TestWithParam<NumberCase> {};

TEST_P(SymbolNumbers, FollowTheFamilysRange) {
  const auto* family = findFamily(GetParam().family);
  ASSERT_NE(family, nullptr);
  EXPECT_EQ(family->takesNumber(GetParam().number), GetParam().taken);
}

// Numbers are judged as written, not by value: TapSlot takes "01" but not "1", and TapAnswer takes
// "0" but not "00". The cases sit on both sides of each limit, such as "05" and "06" for TapSlot,
// and around gaps: ColorableObject takes "15" and "17" but not "16", and Segment takes "4" and
// "12" but not "5" or "11".
INSTANTIATE_TEST_SUITE_P(DeclarationFamily, SymbolNumbers,
                         testing::Values(NumberCase{"TapSlot", "01", true}, NumberCase{"TapSlot", "05", true},
                                         NumberCase{"TapSlot", "06", false}, NumberCase{"TapSlot", "1", false},
                                         NumberCase{"TapSlot", "", false}, NumberCase{"TapAnswer", "0", true},
                                         NumberCase{"TapAnswer", "00", false}, NumberCase{"TapAnswer", "6", false},
                                         NumberCase{"ColorableObject", "", true}, NumberCase{"ColorableObject", "1", false},
                                         NumberCase{"ColorableObject", "15", true}, NumberCase{"ColorableObject", "16", false},
                                         NumberCase{"ColorableObject", "17", true}, NumberCase{"ColorableObject", "02", false},
                                         NumberCase{"Segment", "4", true}, NumberCase{"Segment", "5", false},
                                         NumberCase{"Segment", "11", false}, NumberCase{"Segment", "12", true},
                                         NumberCase{"SolutionButton", "", true}, NumberCase{"SolutionButton", "2", true},
                                         NumberCase{"SolutionButton", "1", false}, NumberCase{"TapTap", "", true},
                                         NumberCase{"TapTap", "1", false}, NumberCase{"MChoiceExercise", "", false}),
                         [](const testing::TestParamInfo<NumberCase>& info) {
                           // Keeps the number as text, so "0" and "00" of one family give
                           // different test names. An empty number becomes "none", as in
                           // ColorableObject_none.
                           return std::string(info.param.family) + "_" +
                                  (info.param.number.empty() ? std::string("none") : std::string(info.param.number));
                         });

TEST(DeclarationFamily, EveryFamilyStandsInAFamilyOfTheTableOrOnThePage) {
  for (const auto& family : tavrin::content::declarationFamilies()) {
    // The first parent is mandatory; later places in standsIn may be empty and are skipped below.
    EXPECT_FALSE(family.standsIn[0].empty()) << family.name;
    for (std::string_view parent : family.standsIn) {
      // The page is a permitted parent but is not looked up as a family, so it is let through
      // before the lookup.
      if (parent.empty() || parent == tavrin::content::kPage) continue;
      EXPECT_NE(findFamily(parent), nullptr) << family.name << " in " << parent;
    }
  }
}

TEST(DeclarationFamily, HomeMenuReadsTheApplicationsMenuPathsKey) {
  // Ties the builder's constant to the application's, so changing the key on one side alone fails
  // here.
  EXPECT_EQ(tavrin::content::kHomeMenuPathsKey, gr::vop::zerva::CommonProps::HOME_MENU_PATHS);
}

}  // namespace
