/*
 * Checks how a navigation button builds the path of the next module: the folder of the current
 * module, then the given path, then the file name.
 */
#include "book/interfaces/INavigationButton.h"

#include <gtest/gtest.h>

#include <string>

namespace gr::vop::zerva {
namespace {

struct PathCase {
  const char* name;
  const char* currentModule;
  const char* path;
  const char* expected;
};

class RelativeModulePath : public ::testing::TestWithParam<PathCase> {};

}  // namespace

TEST_P(RelativeModulePath, LiesBelowTheCurrentModulesFolder) {
  const PathCase& c = GetParam();
  // The file name "root.svg" is the same for all cases; the table varies the other two arguments.
  EXPECT_EQ(INavigationButton::relativeModulePath(c.currentModule, c.path, "root.svg"), c.expected);
}

// The current module's own file name is dropped and its folder kept. A module without a folder
// adds no leading slash.
INSTANTIATE_TEST_SUITE_P(
    Paths, RelativeModulePath,
    ::testing::Values(PathCase{"FromHome", "externalSWF/root.svg", "{Unit 3}/Activity 1",
                               "externalSWF/{Unit 3}/Activity 1/root.svg"},
                      PathCase{"FromAUnit", "externalSWF/{Unit 3}/root.svg", "Activity 2",
                               "externalSWF/{Unit 3}/Activity 2/root.svg"},
                      PathCase{"WithoutAFolder", "root.svg", "Activity 2", "Activity 2/root.svg"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace gr::vop::zerva
