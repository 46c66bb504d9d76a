/*
 * Checks the reflection and copying helpers: deep copies of plain data, fresh instances of a
 * clip's class, element types of lists, a compact text form of records, and tests for base classes
 * and interfaces. The helpers depend on class names registered in the application's class space.
 * The fixture therefore rebuilds that shared registry before each test and resets it afterwards.
 */
#include "core/utils/ObjectUtil.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "core/CoreClasses.h"
#include "core/display/core/Graphic.h"
#include "platform/reflect/ClassSpace.h"

namespace gr::vop {
namespace {

// A distinct C++ type lets the casts below tell an instance of the registered subclass from a
// plain Graphic.
class PH : public Graphic {};

class ObjectUtilTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The class space is shared by the whole process, so definitions from an earlier test are
    // cleared before the core classes and PH are added.
    platform::ClassSpace::resetForTests();
    defineCoreClasses(space());
    space().define("gr.vop.zerva.interfaces.IPlaceholder");
    // This name begins with "IPlaceholder" but PH does not implement it, which lets a test show
    // that the longer name is not matched.
    space().define("tavrin.interfaces.IPlaceholderSettings");
    space().define<PH>("tavrin.containers.PH").base("gr.vop.display.core.Graphic")
        .implements("gr.vop.zerva.interfaces.IPlaceholder");
  }
  void TearDown() override { platform::ClassSpace::resetForTests(); }
  static platform::ClassSpace& space() { return *platform::ClassSpace::application(); }
};

}  // namespace

TEST_F(ObjectUtilTest, CloneObjectIsADeepCopyOfPlainData) {
  auto original = platform::Value::record(
      {{"name", "tap"}, {"slots", platform::Value::list({platform::Value(1), platform::Value(2)})}});
  platform::Value copy = ObjectUtil::cloneObject(original);
  EXPECT_EQ(copy, original);
  // Entry 1 is "slots". A shallow copy would share that list, and the original would then grow to
  // three elements.
  copy.asRecord()[1].second.push(3);
  EXPECT_EQ(original.get("slots").size(), 2u);
}

TEST_F(ObjectUtilTest, CloneMCMakesAFreshInstanceOfTheClipsOwnClass) {
  auto original = std::dynamic_pointer_cast<PH>(space().create("tavrin.containers.PH"));
  original->setX(40);
  original->addChild(std::make_shared<Graphic>());
  platform::DisplayObjectPtr clone = ObjectUtil::cloneMC(*original);
  auto typed = std::dynamic_pointer_cast<PH>(clone);
  ASSERT_NE(typed, nullptr);
  EXPECT_NE(typed, original);
  // The original's x of 40 and its child are not carried over; the clone shares just the class.
  EXPECT_EQ(typed->x(), 0);
  EXPECT_EQ(typed->numChildren(), 0);
  EXPECT_EQ(typed->classInfo(), original->classInfo());
}

TEST_F(ObjectUtilTest, GetTypeOfVectorReadsTheListsElementClass) {
  EXPECT_EQ(ObjectUtil::getTypeOfVector(platform::Value::typedList("tavrin.containers.PH")), "tavrin.containers.PH");
  // A list without an element class and a value that is no list are both refused.
  EXPECT_THROW(ObjectUtil::getTypeOfVector(platform::Value::list()), std::invalid_argument);
  EXPECT_THROW(ObjectUtil::getTypeOfVector(platform::Value(3)), std::invalid_argument);
}

TEST_F(ObjectUtilTest, DictionaryToJSONWritesKeysAndValuesUnquoted) {
  // A null value and an empty record give the same text.
  EXPECT_EQ(ObjectUtil::dictionaryToJSON(platform::Value()), "{}");
  EXPECT_EQ(ObjectUtil::dictionaryToJSON(platform::Value::record()), "{}");
  EXPECT_EQ(ObjectUtil::dictionaryToJSON(platform::Value::record({{"a", 1}})), "{a:1}");
  // Entries keep the order in which they were given, not alphabetical order.
  EXPECT_EQ(ObjectUtil::dictionaryToJSON(platform::Value::record({{"word", "cat"}, {"on", true}, {"w", 0.5}})),
            "{word:cat,on:true,w:0.5}");
}

TEST_F(ObjectUtilTest, ExtendsAndImplementsMatchPartsOfQualifiedNames) {
  // Built directly rather than through the class space, yet its registered bases and interfaces
  // are still found. Both short and fully qualified names are accepted.
  PH placeholder;
  EXPECT_TRUE(ObjectUtil::extendsClass(placeholder, "Graphic"));
  EXPECT_TRUE(ObjectUtil::extendsClass(placeholder, "gr.vop.display.core.CoreMC"));
  EXPECT_FALSE(ObjectUtil::extendsClass(placeholder, "PH"));  // its own class is no base
  EXPECT_TRUE(ObjectUtil::implementsInterface(placeholder, "IPlaceholder"));
  EXPECT_FALSE(ObjectUtil::implementsInterface(placeholder, "IPlaceholderSettings"));
  Graphic graphic;
  EXPECT_FALSE(ObjectUtil::implementsInterface(graphic, "IPlaceholder"));
  EXPECT_FALSE(ObjectUtil::implementsInterface(graphic, "ICoreMC"));  // CoreMC does not declare it
}

}  // namespace gr::vop
