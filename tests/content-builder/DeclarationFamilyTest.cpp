#include "tools/content-builder/DeclarationFamily.h"

#include <gtest/gtest.h>

#include <set>
#include <ostream>
#include <string>
#include <string_view>

#include "app/library/Library.h"

namespace {

using tavrin::Library;
using tavrin::content::findFamily;

struct FamilyComponent {
  std::string_view family;
  std::string_view constant;
};

void PrintTo(const FamilyComponent& c, std::ostream* os) { *os << c.family; }

class FamilyTable : public testing::TestWithParam<FamilyComponent> {};

TEST_P(FamilyTable, ComponentIsTheLibraryConstantsValue) {
  const auto* family = findFamily(GetParam().family);
  ASSERT_NE(family, nullptr);
  EXPECT_EQ(family->component, GetParam().constant);
}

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
                    FamilyComponent{"MChoice", Library::MCHOICE}),
    [](const testing::TestParamInfo<FamilyComponent>& info) { return std::string(info.param.family); });

TEST(DeclarationFamily, EveryListNamesAFamilyOfTheTable) {
  for (const auto& family : tavrin::content::declarationFamilies()) {
    for (const auto& list : family.lists) {
      if (list.key.empty()) continue;
      EXPECT_NE(findFamily(list.childFamily), nullptr) << family.name << "." << list.key;
    }
  }
}

TEST(DeclarationFamily, NamesAreUnique) {
  std::set<std::string_view> names;
  for (const auto& family : tavrin::content::declarationFamilies()) EXPECT_TRUE(names.insert(family.name).second) << family.name;
}

}  // namespace
