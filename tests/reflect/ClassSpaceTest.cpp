/*
 * Checks a class registry that maps dotted names to C++ types, bases, interfaces and factories,
 * and creates objects from those names. The fixture tests define a few classes in a fresh space,
 * create objects through it and query them, adding child spaces where lookup through a parent
 * matters. Bases and interfaces are declared by name and followed when asked for, so a class may
 * name a base that is defined later or not at all. Duplicate definitions show up as lines in the
 * fixture's report list. The application test works on the shared space instead and resets it
 * itself.
 */
#include "platform/reflect/ClassSpace.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Diagnostics.h"

namespace platform {
namespace {

using Names = std::vector<std::string>;

// Carries one piece of state, so that a fresh instance with speed 0 can be told from a copy of an
// object whose speed was set to 9.
class Widget : public Object {
 public:
  void setSpeed(double speed) { this->speed = speed; }
  double speed = 0;
};

// Derives from Widget in C++ only. The space does not read C++ inheritance, so a Button counts as
// a registered Widget class only if a declared base says so.
class Button : public Widget {};

class Plain : public Object {};

// Abstract, so defining it gives the space a type to know but no way to construct one.
class Shape : public Object {
 public:
  virtual double area() const = 0;
};

class ClassSpaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setReporter([this](std::string_view line) { reports.emplace_back(line); });
  }
  // The reporter captures this fixture, so it has to be removed before the fixture and its report
  // list are destroyed.
  void TearDown() override { setReporter(nullptr); }

  std::shared_ptr<ClassSpace> space = std::make_shared<ClassSpace>("test");
  Names reports;
};

TEST_F(ClassSpaceTest, CreatesADefinedClassByName) {
  space->define<Widget>("tavrin.display.buttons.CoreButton");
  ObjectPtr object = space->create("tavrin.display.buttons.CoreButton");
  ASSERT_NE(std::dynamic_pointer_cast<Widget>(object), nullptr);
  ASSERT_NE(object->classInfo(), nullptr);
  EXPECT_EQ(object->classInfo()->name(), "tavrin.display.buttons.CoreButton");
  EXPECT_EQ(object->classInfo()->shortName(), "CoreButton");
  EXPECT_EQ(object->classInfo(), space->find("tavrin.display.buttons.CoreButton"));
  // The first object is still held, so a different address really means a new object for the
  // second create call.
  EXPECT_NE(space->create("tavrin.display.buttons.CoreButton"), object);
}

TEST_F(ClassSpaceTest, ShortNameOfAnUndottedNameIsTheName) {
  EXPECT_EQ(space->define<Widget>("ButtonUp").info().shortName(), "ButtonUp");
}

TEST_F(ClassSpaceTest, UnknownNameThrowsNamingTheClass) {
  try {
    space->create("tavrin.containers.menus.HomeMenu");
    FAIL() << "created";
  } catch (const ClassNotFoundError& e) {
    EXPECT_EQ(e.className(), "tavrin.containers.menus.HomeMenu");
    EXPECT_NE(std::string(e.what()).find("tavrin.containers.menus.HomeMenu"), std::string::npos);
  }
  // An unknown name gives null from find, while get and create throw.
  EXPECT_EQ(space->find("tavrin.containers.menus.HomeMenu"), nullptr);
  EXPECT_THROW((void)space->get("tavrin.containers.menus.HomeMenu"), ClassNotFoundError);
}

TEST_F(ClassSpaceTest, FirstDefinitionWinsAndTheSecondIsReported) {
  space->define<Widget>("x.A");
  // The refused definition can still be chained with base and property, but nothing of it may
  // reach the class already kept: the type stays Widget, with no bases and no speed property.
  space->define<Button>("x.A").base("x.Base").property("speed", &Widget::setSpeed);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("\"x.A\""), std::string::npos) << reports[0];
  const ClassInfo& info = space->get("x.A");
  EXPECT_EQ(*info.type(), typeid(Widget));
  EXPECT_TRUE(info.declaredBases().empty());
  EXPECT_EQ(info.findProperty("speed"), nullptr);
  EXPECT_EQ(std::dynamic_pointer_cast<Button>(space->create("x.A")), nullptr);
}

TEST_F(ClassSpaceTest, ParentDefinitionWinsOverAChildOne) {
  auto child = std::make_shared<ClassSpace>("module", space);
  space->define<Widget>("x.A");
  // A name visible through the parent counts as taken, so the child's definition is reported and
  // lookup from the child returns the parent's entry.
  child->define<Button>("x.A");
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_EQ(child->find("x.A"), space->find("x.A"));
}

TEST_F(ClassSpaceTest, ChildSeesParentClassesButNotTheReverse) {
  auto child = std::make_shared<ClassSpace>("module", space);
  auto sibling = std::make_shared<ClassSpace>("other module", space);
  space->define<Widget>("x.Shared");
  // Siblings do not see each other, so both may define x.Page without a report, and each one
  // resolves the name to its own class.
  child->define<Button>("x.Page");
  sibling->define<Plain>("x.Page");
  EXPECT_TRUE(reports.empty());
  EXPECT_NE(child->find("x.Shared"), nullptr);
  EXPECT_NE(child->create("x.Shared"), nullptr);
  EXPECT_EQ(space->find("x.Page"), nullptr);
  EXPECT_NE(child->find("x.Page"), sibling->find("x.Page"));
  EXPECT_EQ(child->find("x.Page")->space(), child.get());
}

TEST_F(ClassSpaceTest, IsAHoldsForOwnClassBasesAndInterfaces) {
  // Bases and interfaces are named here before they are defined. IActivatable is reached through
  // IButton, and ICoreMC through the base CoreMC. TimelineClip has no definition at all and still
  // matches by name, while the short name "Button" does not match, because full names are
  // compared.
  space->define<Button>("tavrin.display.Button").base("gr.vop.display.core.CoreMC").implements("gr.vop.interfaces.IButton");
  space->define<Widget>("gr.vop.display.core.CoreMC").base("platform.display.TimelineClip").implements("gr.vop.interfaces.ICoreMC");
  space->define("gr.vop.interfaces.IButton").base("gr.vop.interfaces.IActivatable");
  ObjectPtr button = space->create("tavrin.display.Button");
  struct Case {
    const char* name;
    bool isA;
  };
  const std::vector<Case> cases = {
      {"tavrin.display.Button", true},
      {"gr.vop.display.core.CoreMC", true},
      {"platform.display.TimelineClip", true},
      {"gr.vop.interfaces.IButton", true},
      {"gr.vop.interfaces.IActivatable", true},
      {"gr.vop.interfaces.ICoreMC", true},
      {"Button", false},
      {"gr.vop.interfaces.IPlaceholder", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(space->isA(*button, c.name), c.isA);
  }
}

TEST_F(ClassSpaceTest, BasesAreNearestFirstWhateverTheDefinitionOrder) {
  space->define<Button>("x.Button").base("x.CoreButton");
  space->define<Widget>("x.CoreButton").base("x.CoreMC");
  space->define("x.CoreMC").base("platform.TimelineClip");
  // The last name is listed even though the space has no entry for it; the walk simply cannot go
  // further from there.
  EXPECT_EQ(space->basesOf(*space->create("x.Button")), (Names{"x.CoreButton", "x.CoreMC", "platform.TimelineClip"}));
}

TEST_F(ClassSpaceTest, InterfacesIncludeThoseOfBasesAndExtendedInterfaces) {
  space->define<Button>("x.Button").base("x.Core").implements("x.IComponentWithPH");
  space->define<Widget>("x.Core").implements("x.ICoreMC").implements("x.IRefreshObserver");
  space->define("x.IComponentWithPH").implements("x.ILibraryComponent");
  // The order is depth first: the class's own interface, then the one which that extends, then
  // those of the base in the order they were declared.
  EXPECT_EQ(space->interfacesOf(*space->create("x.Button")),
            (Names{"x.IComponentWithPH", "x.ILibraryComponent", "x.ICoreMC", "x.IRefreshObserver"}));
}

TEST_F(ClassSpaceTest, BasesInAParentSpaceAreFollowed) {
  auto child = std::make_shared<ClassSpace>("module", space);
  space->define<Widget>("x.CoreMC").base("platform.Clip").implements("x.ICoreMC");
  // The base is defined in the parent space only, so a walk that starts in the child has to cross
  // over to reach platform.Clip and x.ICoreMC.
  child->define<Button>("x.Page").base("x.CoreMC");
  ObjectPtr page = child->create("x.Page");
  EXPECT_EQ(child->basesOf(*page), (Names{"x.CoreMC", "platform.Clip"}));
  EXPECT_TRUE(child->isA(*page, "x.ICoreMC"));
}

TEST_F(ClassSpaceTest, CyclicBasesEndTheWalk) {
  space->define<Widget>("x.A").base("x.B");
  space->define<Button>("x.B").base("x.A");
  ObjectPtr a = space->create("x.A");
  // From x.A the walk lists x.B, then x.A as the base of x.B, and ends where x.B would come up
  // again. The isA and findProperty calls below must end on the same cycle even though they find
  // nothing.
  EXPECT_EQ(space->basesOf(*a), (Names{"x.B", "x.A"}));
  EXPECT_FALSE(space->isA(*a, "x.C"));
  EXPECT_EQ(a->classInfo()->findProperty("missing"), nullptr);
}

TEST_F(ClassSpaceTest, ObjectsMadeInCppAreKnownByTheirType) {
  space->define<Widget>("x.Widget").implements("x.IWidget");
  auto widget = std::make_shared<Widget>();
  auto button = std::make_shared<Button>();
  EXPECT_EQ(widget->classInfo(), nullptr);
  // An object not made by a space has no classInfo, so infoOf falls back to looking up its C++
  // type.
  EXPECT_EQ(space->infoOf(*widget), space->find("x.Widget"));
  EXPECT_TRUE(space->isA(*widget, "x.IWidget"));
  // The type has to match exactly: a Button is not taken for x.Widget although its C++ base is
  // registered.
  EXPECT_EQ(space->infoOf(*button), nullptr);
  EXPECT_FALSE(space->isA(*button, "x.Widget"));
  EXPECT_TRUE(space->basesOf(*button).empty());
  EXPECT_TRUE(space->interfacesOf(*button).empty());
}

TEST_F(ClassSpaceTest, TypeLookupKeepsTheFirstNameOfAType) {
  space->define<Widget>("x.First");
  space->define<Widget>("x.Second");
  // Lookup by type can give just one name and keeps the first, but an object created by name
  // remembers the name it was created with.
  EXPECT_EQ(space->findType(typeid(Widget))->name(), "x.First");
  EXPECT_EQ(space->create("x.Second")->classInfo()->name(), "x.Second");
}

TEST_F(ClassSpaceTest, NewInstanceOfMakesAFreshObjectOfTheSameClass) {
  space->define<Widget>("x.Widget");
  space->define<Widget>("x.Other");
  // x.Other is the second name for Widget, so a lookup by type would give x.Widget. Getting
  // x.Other back shows that the class recorded on the object is used first.
  auto original = std::dynamic_pointer_cast<Widget>(space->create("x.Other"));
  original->speed = 9;
  auto copy = std::dynamic_pointer_cast<Widget>(space->newInstanceOf(*original));
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, original);
  EXPECT_EQ(copy->classInfo()->name(), "x.Other");
  EXPECT_EQ(copy->speed, 0);

  auto made = std::make_shared<Widget>();
  // With no class recorded on the object, the type decides, and the first name defined for it is
  // used.
  EXPECT_EQ(space->newInstanceOf(*made)->classInfo()->name(), "x.Widget");
}

TEST_F(ClassSpaceTest, NewInstanceOfAnUnknownClassThrows) {
  Plain plain;
  try {
    space->newInstanceOf(plain);
    FAIL() << "created";
  } catch (const ClassNotFoundError& e) {
    // Plain has no registered name, so the message has to name the C++ type, written out with its
    // namespaces.
    EXPECT_NE(std::string(e.what()).find("platform::(anonymous namespace)::Plain"), std::string::npos) << e.what();
  }
}

TEST_F(ClassSpaceTest, ClassWithoutFactoryIsKnownButCannotBeCreated) {
  space->define<Shape>("x.Shape").implements("x.IShape");
  space->define("x.IShape");
  EXPECT_FALSE(space->get("x.Shape").canInstantiate());
  // A name defined without a type or factory, as interfaces are here, is known to the space but
  // has nothing to construct, just like the abstract Shape.
  EXPECT_FALSE(space->get("x.IShape").canInstantiate());
  EXPECT_THROW(space->create("x.Shape"), std::logic_error);
  EXPECT_THROW(space->create("x.IShape"), std::logic_error);
}

TEST_F(ClassSpaceTest, ClassWithItsOwnFactoryIsCreatedThroughIt) {
  int made = 0;
  // The factory refers to a local counter, so it must not be called after this test body ends.
  space->define("tavrin.library.Symbol").base("platform.TimelineClip").factory([&made] {
    ++made;
    return std::make_shared<Widget>();
  });
  ObjectPtr symbol = space->create("tavrin.library.Symbol");
  EXPECT_EQ(made, 1);
  EXPECT_EQ(symbol->classInfo()->name(), "tavrin.library.Symbol");
  // This definition names no C++ type, so what the factory returns does not tie Widget to it. The
  // object is still recognised, through the class recorded on it at creation.
  EXPECT_EQ(space->findType(typeid(Widget)), nullptr);
  EXPECT_TRUE(space->isA(*symbol, "platform.TimelineClip"));
}

TEST_F(ClassSpaceTest, FactoryMakingNothingIsRefused) {
  // A null from a factory has to fail inside create, so that it does not reach the caller as an
  // object.
  space->define("x.Broken").factory([] { return ObjectPtr(); });
  EXPECT_THROW(space->create("x.Broken"), std::logic_error);
}

TEST_F(ClassSpaceTest, EmptyNameIsRefused) { EXPECT_THROW(space->define<Widget>(""), std::invalid_argument); }

TEST(ClassSpaceApplication, ResetStartsFromAnEmptySpace) {
  // The application space is shared by the whole process, so the test first drops whatever earlier
  // code may have defined in it.
  ClassSpace::resetForTests();
  std::shared_ptr<ClassSpace> before = ClassSpace::application();
  EXPECT_EQ(ClassSpace::application(), before);
  before->define<Widget>("x.Widget");
  auto module = std::make_shared<ClassSpace>("module", before);
  EXPECT_NE(module->find("x.Widget"), nullptr);
  module.reset();
  ClassSpace::resetForTests();
  // The old space is still held by before, so the new one cannot have been given the same address
  // by chance.
  EXPECT_NE(ClassSpace::application(), before);
  EXPECT_EQ(ClassSpace::application()->find("x.Widget"), nullptr);
  EXPECT_EQ(ClassSpace::application()->parent(), nullptr);
}

}  // namespace
}  // namespace platform
