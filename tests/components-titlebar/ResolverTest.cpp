/*
 * Checks which title bar mode four resolver classes pick for a module path, and that a resolver
 * does not hand out the same mode object twice. Resolvers are created by name in the application
 * class space, which TitlebarTest::SetUp fills before a test body runs, and are used through
 * IModeResolver alone. A resolved mode is judged by its exact dynamic type, so the table lists
 * classes rather than texts or frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "TitlebarTestSupport.h"
#include "app/display/titlebar/modes/ModeClear.h"
#include "app/display/titlebar/modes/ModeModule.h"
#include "app/display/titlebar/modes/ModeModuleUnit.h"
#include "app/display/titlebar/modes/ModeUnitLesson.h"
#include "app/display/titlebar/modes/ModeUnitLesson2.h"
#include "book/interfaces/IModeResolver.h"

namespace tavrin::testing {
namespace {

using gr::vop::zerva::IModeResolver;

// The cast yields null when the created class does not implement IModeResolver; the table test
// asserts on that before it calls the resolver.
std::shared_ptr<IModeResolver> resolverNamed(const std::string& name) {
  return std::dynamic_pointer_cast<IModeResolver>(platform::ClassSpace::application()->create(name));
}

struct ResolverCase {
  const char* name;
  const char* resolver;
  platform::Value data;
  // Matched by equality with the mode's dynamic type, so a class derived from the listed one does
  // not pass.
  std::type_index mode;
};

class ResolverTest : public TitlebarTest, public ::testing::WithParamInterface<ResolverCase> {};

TEST_P(ResolverTest, PicksTheModeForThePath) {
  auto resolver = resolverNamed(GetParam().resolver);
  ASSERT_NE(resolver, nullptr);
  auto mode = resolver->resolveModeFromData(GetParam().data);
  ASSERT_NE(mode, nullptr);
  EXPECT_EQ(dynamicType(*mode), GetParam().mode);
}

constexpr const char* APP = "tavrin.utils.TitlebarModeResolver";
constexpr const char* DEMO = "tavrin.utils.TitlebarModeResolverDemo";
constexpr const char* QUILLON = "tavrin.utils.TitlebarModeResolverQuillon";
constexpr const char* DERVIK = "tavrin.utils.TitlebarModeResolverDervik";
const std::type_index CLEAR = typeid(ModeClear);

// One path can give three answers: for {Module 2}/Unit 3/Part 1 the app resolver clears, Quillon
// picks ModeUnitLesson and Dervik ModeUnitLesson2. Without Part 1, Quillon changes to
// ModeModuleUnit while Dervik keeps its mode. Under Quillon, a unit without a module and a null
// value both end in ModeClear instead of an error.
INSTANTIATE_TEST_SUITE_P(
    Resolvers, ResolverTest,
    ::testing::Values(
        ResolverCase{"AppClearsTheHomeModule", APP, "externalSWF/root.svg", CLEAR},
        ResolverCase{"AppClearsAnActivity", APP, "externalSWF/{Unit 1}/Activity 1/root.svg", CLEAR},
        ResolverCase{"AppClearsEvenAModuleUnitPart", APP, "externalSWF/{Module 2}/Unit 3/Part 1/root.svg", CLEAR},
        ResolverCase{"DemoClearsAModule", DEMO, "externalSWF/{Module 2}/root.svg", CLEAR},
        ResolverCase{"QuillonClearsTheHomeModule", QUILLON, "externalSWF/root.svg", CLEAR},
        ResolverCase{"QuillonClearsUnitWithoutModule", QUILLON, "externalSWF/{Unit 1}/Activity 1/root.svg", CLEAR},
        ResolverCase{"QuillonModule", QUILLON, "externalSWF/{Module 2}/root.svg", typeid(ModeModule)},
        ResolverCase{"QuillonModuleUnit", QUILLON, "externalSWF/{Module 2}/Unit 3/root.svg", typeid(ModeModuleUnit)},
        ResolverCase{"QuillonModuleUnitPart", QUILLON, "externalSWF/{Module 2}/Unit 3/Part 1/root.svg",
                     typeid(ModeUnitLesson)},
        ResolverCase{"QuillonClearsDataThatIsNoText", QUILLON, platform::Value(), CLEAR},
        ResolverCase{"DervikClearsTheHomeModule", DERVIK, "externalSWF/root.svg", CLEAR},
        ResolverCase{"DervikModule", DERVIK, "externalSWF/{Module 2}/root.svg", typeid(ModeModule)},
        ResolverCase{"DervikModuleUnit", DERVIK, "externalSWF/{Module 2}/Unit 3/root.svg", typeid(ModeUnitLesson2)},
        ResolverCase{"DervikModuleUnitPart", DERVIK, "externalSWF/{Module 2}/Unit 3/Part 1/root.svg",
                     typeid(ModeUnitLesson2)}),
    [](const auto& info) { return std::string(info.param.name); });

class ResolverNewModeTest : public TitlebarTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ResolverNewModeTest, GivesANewModeAtEveryCall) {
  auto resolver = resolverNamed(GetParam());
  const platform::Value path("externalSWF/{Module 2}/Unit 3/root.svg");
  // Both results are held until the comparison, so a freed address cannot be reused and make two
  // modes look like one. A mode stores the bar that owns it, so a shared instance could not serve
  // two bars.
  auto first = resolver->resolveModeFromData(path);
  auto second = resolver->resolveModeFromData(path);
  EXPECT_NE(first, second);
}

INSTANTIATE_TEST_SUITE_P(Resolvers, ResolverNewModeTest, ::testing::Values(APP, DEMO, QUILLON, DERVIK));

}  // namespace
}  // namespace tavrin::testing
