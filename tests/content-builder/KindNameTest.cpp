/*
 * Checks how a declaration id is split into family, number and module id, and how a module id is
 * derived from the path of a content folder. Both tests are table driven: a row pairs an input
 * with the expected parts, and a null in the expected value asks for an empty optional. The rows
 * set accepted forms beside near misses, so a looser or stricter parser fails one of them.
 */
#include "tools/content-builder/KindName.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

using tavrin::content::KindName;

// An empty number or moduleId means that the name parses with that part empty, which is not the
// same as the null of a refused name.
struct NameCase {
  const char* name;
  /** Null when the name has not the form of a declaration kind's name. */
  const char* family;
  const char* number;
  const char* moduleId;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class KindNameParse : public testing::TestWithParam<NameCase> {};

TEST_P(KindNameParse, TakesTheNameApart) {
  const NameCase& c = GetParam();
  std::optional<KindName> parsed = KindName::parse(c.name);
  // Refused rows leave here, so their null number and moduleId are never compared with a
  // std::string.
  if (!c.family) {
    EXPECT_FALSE(parsed.has_value()) << c.name;
    return;
  }
  // An ASSERT, because the lines below dereference the optional and must not run on an empty one.
  ASSERT_TRUE(parsed.has_value()) << c.name;
  EXPECT_EQ(parsed->family, c.family);
  // The number is compared as text: "05" has to keep its leading zero.
  EXPECT_EQ(parsed->number, c.number);
  EXPECT_EQ(parsed->moduleId, c.moduleId);
}

// Two digits parse (12) and three do not (123). A single underscore before the module id, a
// missing family, and an underscore inside the family or the module id are refused as well.
INSTANTIATE_TEST_SUITE_P(KindName, KindNameParse,
                         testing::Values(NameCase{"PHSegment12__Un1Ac1", "Segment", "12", "Un1Ac1"},
                                         NameCase{"PHTapSlot05__Un9Ac1", "TapSlot", "05", "Un9Ac1"},
                                         NameCase{"PHColorableObject__Un4Ac1", "ColorableObject", "", "Un4Ac1"},
                                         NameCase{"PHMChoiceExercise2__Un5Ac5", "MChoiceExercise", "2", "Un5Ac5"},
                                         NameCase{"PHMChoice4__Un5Ac5", "MChoice", "4", "Un5Ac5"},
                                         NameCase{"PHGenericMenu__", "GenericMenu", "", ""},
                                         NameCase{"PHSegment123__Un1Ac1", nullptr, nullptr, nullptr},
                                         NameCase{"PHSegment12_Un1Ac1", nullptr, nullptr, nullptr},
                                         NameCase{"PH12__Un1Ac1", nullptr, nullptr, nullptr},
                                         NameCase{"PHTap_Slot__Un1Ac1", nullptr, nullptr, nullptr},
                                         NameCase{"PHSegment1__Un1_Ac1", nullptr, nullptr, nullptr},
                                         NameCase{"Props__", nullptr, nullptr, nullptr}));

struct FolderCase {
  const char* folder;
  /** Null when the folder gives no module id. */
  const char* moduleId;
};

void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.folder; }

class ModuleIdOfFolder : public testing::TestWithParam<FolderCase> {};

TEST_P(ModuleIdOfFolder, ComesFromUnitAndActivityFolders) {
  auto id = KindName::moduleIdOf(GetParam().folder);
  if (!GetParam().moduleId) {
    EXPECT_FALSE(id.has_value()) << GetParam().folder;
  } else {
    ASSERT_TRUE(id.has_value()) << GetParam().folder;
    EXPECT_EQ(*id, GetParam().moduleId);
  }
}

// An empty folder yields an empty id, while a folder of another form yields none. A unit without
// an activity gives the short id "Un2"; the braces and both numbers are required where their
// folder is named.
INSTANTIATE_TEST_SUITE_P(KindName, ModuleIdOfFolder,
                         testing::Values(FolderCase{"", ""}, FolderCase{"{Unit 1}/Activity 1", "Un1Ac1"},
                                         FolderCase{"{Unit 9}/Activity 12", "Un9Ac12"}, FolderCase{"{Unit 2}", "Un2"},
                                         FolderCase{"Unit 1/Activity 1", nullptr}, FolderCase{"{Unit 1}/Activity", nullptr},
                                         FolderCase{"{Unit x}/Activity 1", nullptr}, FolderCase{"images", nullptr}));

}  // namespace
