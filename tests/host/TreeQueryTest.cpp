/*
 * Builds small display trees and checks how findByPath resolves dotted paths and starred names,
 * and what classNameOf returns for a plain Shape.
 */
#include <gtest/gtest.h>

#include "host/TreeQuery.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

using namespace platform;
using namespace platform::host;

namespace {

std::shared_ptr<Container> named(const char* name) {
  auto c = std::make_shared<Container>();
  c->setName(name);
  return c;
}

}  // namespace

TEST(TreeQueryTest, DottedPathsFollowChildNamesFromTheStage) {
  auto stage = std::make_shared<Stage>();
  auto root = named("root");
  auto menu = named("menu");
  stage->addChild(root);
  root->addChild(menu);
  EXPECT_EQ(findByPath(*stage, "root"), root);
  EXPECT_EQ(findByPath(*stage, "root.menu"), menu);
  // A path starts at the stage's own children, so a grandchild is not found by its bare name.
  EXPECT_EQ(findByPath(*stage, "menu"), nullptr);
  EXPECT_EQ(findByPath(*stage, "root.menu.x"), nullptr);
  // An empty part between dots matches nothing; it is not skipped.
  EXPECT_EQ(findByPath(*stage, "root..menu"), nullptr);
  EXPECT_EQ(findByPath(*stage, ""), nullptr);
}

// Both items lie two levels down, so child order decides: everything under a is searched before b.
TEST(TreeQueryTest, StarFindsTheFirstInDepthFirstChildOrder) {
  auto stage = std::make_shared<Stage>();
  auto a = named("a"), b = named("b");
  auto deep = named("item"), shallowLater = named("item");
  stage->addChild(a);
  stage->addChild(b);
  a->addChild(deep);
  b->addChild(shallowLater);
  EXPECT_EQ(findByPath(*stage, "*item"), deep);
  EXPECT_EQ(findByPath(*stage, "*"), nullptr);
}

TEST(TreeQueryTest, ClassNamesAreDemangledTypesWithoutARegisteredClass) {
  Shape shape;
  EXPECT_EQ(classNameOf(shape), "platform::Shape");
}
