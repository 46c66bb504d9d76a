/*
 * Checks how a placeholder gives way to the component its settings name, both for pages drawn in a
 * document and for trees built in code. Document pages set their placeholders up from frame
 * scripts, so those tests put the page on the stage and flush the scripts before looking at its
 * children. The other tests call setup themselves and can look at the state between two
 * placeholders. Controllers add an order of their own: they adopt the children of their
 * placeholder and start when the placeholders they wait for have completed. The stage, the
 * collected errors and the journal come from the base fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "RuntimeBookTest.h"
#include "book/display/components/Page.h"
#include "book/display/components/Placeholder.h"
#include "book/display/components/PlaceholderSettings.h"
#include "book/interfaces/IProps.h"
#include "book/utils/AppPropsManager.h"
#include "book/utils/RefreshManager.h"
#include "platform/display/Shape.h"
#include "platform/display/TimelineClip.h"
#include "platform/events/Event.h"
#include "platform/loader/ModuleDocument.h"
#include "platform/reflect/Params.h"
#include "platform/reflect/Value.h"

namespace runtimebook {
namespace {

using gr::vop::zerva::AppPropsManager;
using gr::vop::zerva::Page;
using gr::vop::zerva::Placeholder;
using gr::vop::zerva::PlaceholderSettings;
using gr::vop::zerva::RefreshManager;
using platform::TimelineClip;
using platform::Value;

class Placeholders : public RuntimeBook {
 protected:
  // A failed assertion here keeps the test body from running, so tests may rely on a document that
  // loaded without diagnostics. The message after the assertion is evaluated on failure only, so
  // front() is not called on an empty list.
  void SetUp() override {
    RuntimeBook::SetUp();
    loadLibrary();
    document = platform::loader::ModuleDocument::load(dataPath("placeholders.svg"), nullptr);
    ASSERT_TRUE(document->document().diagnostics.empty()) << document->document().diagnostics.front().message;
  }

  /** A page of the document on the stage, after its first frame's scripts have run. */
  std::shared_ptr<TimelineClip> showPage(std::string_view id) {
    // The cast gives null when the symbol is no timeline clip. The failure is then recorded with
    // EXPECT, since ASSERT cannot be used in a function that returns a value, and an empty clip
    // goes back so that callers can still dereference the result.
    auto page = std::dynamic_pointer_cast<TimelineClip>(document->createSymbol(id));
    EXPECT_NE(page, nullptr) << id;
    if (!page) return std::make_shared<TimelineClip>();
    // The page must be on the stage before the scripts run: a placeholder set up off the stage
    // creates nothing, and adding the page later does not make up for it.
    stage->addChild(page);
    TimelineClip::flushFrameScripts();
    return page;
  }

  /** A placeholder made by code inside the parent, with a drawing of the size. */
  static std::shared_ptr<Placeholder> placeholderIn(platform::Container& parent, double width = 50, double height = 50) {
    // The drawing becomes child 0 and gives the placeholder its size. The placeholder is in its
    // parent on return but has no settings yet, so it stays a placeholder until the test calls
    // setup.
    auto placeholder = std::make_shared<Placeholder>();
    auto drawing = std::make_shared<platform::Shape>();
    drawing->graphics().beginFill(0xCCCCCC);
    drawing->graphics().drawRect(0, 0, width, height);
    placeholder->addChild(drawing);
    parent.addChild(placeholder);
    return placeholder;
  }

  // Null stands both for an index past the end and for a child of another type. Only the upper
  // bound is checked here, so the index must not be negative.
  template <class T>
  static std::shared_ptr<T> childAt(const platform::Container& parent, int index) {
    return index < parent.numChildren() ? std::dynamic_pointer_cast<T>(parent.getChildAt(index)) : nullptr;
  }

  // Looks at direct children only, lowest depth first, and gives null when none has the type.
  template <class T>
  static std::shared_ptr<T> firstChildOf(const platform::Container& parent) {
    for (const auto& child : parent.children()) {
      if (auto typed = std::dynamic_pointer_cast<T>(child)) return typed;
    }
    return nullptr;
  }

  static Value params(std::string_view label) { return Value::record({{"label", Value(label)}}); }

  std::shared_ptr<platform::loader::ModuleDocument> document;
};

// A single child that is a component means the placeholder has left the page. Position and size
// are those of the placeholder's area, while label and alpha show that the params arrived as well.
TEST_F(Placeholders, BecomeAComponentWithTheirBoundsAndParams) {
  auto page = showPage("PagePlain");
  ASSERT_EQ(page->numChildren(), 1);
  auto component = childAt<TestComponent>(*page, 0);
  ASSERT_NE(component, nullptr);
  EXPECT_DOUBLE_EQ(component->x(), 40);
  EXPECT_DOUBLE_EQ(component->y(), 60);
  EXPECT_DOUBLE_EQ(component->width(), 200);
  EXPECT_DOUBLE_EQ(component->height(), 100);
  EXPECT_DOUBLE_EQ(component->alpha(), 0.5);
  EXPECT_EQ(component->label, "plain");
  // A component placed on the stage is registered for refreshes; the test with the refused param
  // shows the opposite for one that was not placed.
  EXPECT_TRUE(RefreshManager::isRegistered(component.get()));
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Placeholders, TakeTheParamsOfThePlacingElementOverThoseOfTheirKind) {
  auto page = showPage("PageOverride");
  auto component = childAt<TestComponent>(*page, 0);
  ASSERT_NE(component, nullptr);
  EXPECT_EQ(component->label, "from the page");
  EXPECT_DOUBLE_EQ(component->alpha(), 1);
}

// A page whose placeholder has two siblings, with the child index and label its component must end
// up with.
struct DepthCase {
  const char* page;
  int index;
  const char* label;
};

class PlaceholderDepth : public Placeholders, public ::testing::WithParamInterface<DepthCase> {};

// The count of three shows that the component takes the placeholder's place instead of joining it,
// and the shape at index 0 shows that the child below has not moved.
TEST_P(PlaceholderDepth, PutsTheComponentAtItsOwnDepthOrOnTop) {
  auto page = showPage(GetParam().page);
  ASSERT_EQ(page->numChildren(), 3);
  auto component = childAt<TestComponent>(*page, GetParam().index);
  ASSERT_NE(component, nullptr);
  EXPECT_EQ(component->label, GetParam().label);
  EXPECT_NE(childAt<platform::Shape>(*page, 0), nullptr);
}

// With three children, index 1 lies between the two siblings and index 2 is the topmost place,
// above both.
INSTANTIATE_TEST_SUITE_P(Depths, PlaceholderDepth,
                         ::testing::Values(DepthCase{"PageOwnDepth", 1, "own depth"}, DepthCase{"PageOnTop", 2, "on top"}));

// The controller takes over the placeholder's position and its children, and its scale stays 1 on
// both axes, so the adopted children are not stretched.
TEST_F(Placeholders, GiveAControllerTheirPositionAndChildrenBeforeTheStage) {
  auto page = showPage("PageController");
  ASSERT_EQ(page->numChildren(), 1);
  auto controller = childAt<TestController>(*page, 0);
  ASSERT_NE(controller, nullptr);
  EXPECT_DOUBLE_EQ(controller->x(), 40);
  EXPECT_DOUBLE_EQ(controller->y(), 60);
  EXPECT_DOUBLE_EQ(controller->scaleX(), 1);
  EXPECT_DOUBLE_EQ(controller->scaleY(), 1);
  EXPECT_EQ(controller->label, "inner");

  // The nested placeholder set itself up first and was adopted as a plain component.
  EXPECT_EQ(controller->initCount, 1);
  // The nested placeholder had already completed when the controller was made, so there was
  // nothing to wait for and init ran before the controller reached the stage. Where a controller
  // has to wait, init runs on the stage instead.
  EXPECT_FALSE(controller->onStageAtInit);
  EXPECT_EQ(controller->childrenAtInit, 3);
  EXPECT_EQ(controller->componentsAtInit, 1);
  ASSERT_EQ(controller->numChildren(), 3);
  EXPECT_NE(childAt<platform::Shape>(*controller, 0), nullptr);
  EXPECT_NE(childAt<TimelineClip>(*controller, 1), nullptr);
  auto adopted = childAt<TestComponent>(*controller, 2);
  ASSERT_NE(adopted, nullptr);
  // These coordinates are relative to the controller at 40, 60, which puts the adopted component
  // at 50, 80 on the page.
  EXPECT_DOUBLE_EQ(adopted->x(), 10);
  EXPECT_DOUBLE_EQ(adopted->y(), 20);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Placeholders, NestedControllersEachStartOnce) {
  auto page = showPage("PageNested");
  auto outer = childAt<TestController>(*page, 0);
  ASSERT_NE(outer, nullptr);
  auto inner = outer->getLastChildOfType<TestController>();
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(outer->label, "outer");
  EXPECT_EQ(inner->label, "inner");
  EXPECT_DOUBLE_EQ(inner->x(), 30);
  // With frame scripts the inner placeholder is set up before the outer one, so the inner
  // controller starts first. Comparing the whole journal also proves that neither started twice.
  EXPECT_EQ(journal(), (Names{"init:inner", "init:outer"}));
}

TEST_F(Placeholders, ControllerStartsWhenItsAdoptedPlaceholderCompletesNotBefore) {
  auto page = std::make_shared<TimelineClip>();
  stage->addChild(page);
  // The placeholder ends up with three children: its drawing, a clip and the nested placeholder.
  // The controller must still count three at init, after a component has replaced the last of
  // them.
  auto placeholder = placeholderIn(*page, 300, 200);
  placeholder->addChild(std::make_shared<TimelineClip>());
  auto adopted = placeholderIn(*placeholder);
  // The second settings argument asks for a controller. The nested placeholder has no settings
  // yet, so the controller takes its place on the page at once but has to wait before it starts.
  placeholder->setup(PlaceholderSettings(TestController::NAME, true), params("controller"));

  auto controller = childAt<TestController>(*page, 0);
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->initCount, 0);
  ASSERT_EQ(controller->awaitedPlaceholders().size(), 1u);
  EXPECT_EQ(controller->awaitedPlaceholders().front(), adopted);

  // Init runs inside this call. The component is already among the controller's children by then,
  // which is why one component is counted, and the list of awaited placeholders is empty
  // afterwards.
  adopted->setup(PlaceholderSettings(TestComponent::NAME));
  EXPECT_EQ(controller->initCount, 1);
  EXPECT_TRUE(controller->onStageAtInit);
  EXPECT_EQ(controller->childrenAtInit, 3);
  EXPECT_EQ(controller->componentsAtInit, 1);
  EXPECT_TRUE(controller->awaitedPlaceholders().empty());
}

// What the outer controller waits for is the placement of the inner controller, not its start.
// Setting up from the outside in therefore gives the reverse of the order seen with frame scripts.
TEST_F(Placeholders, InnerControllerPlacementCountsForTheOuterController) {
  auto page = std::make_shared<TimelineClip>();
  stage->addChild(page);
  auto outerPlaceholder = placeholderIn(*page, 400, 300);
  auto innerPlaceholder = placeholderIn(*outerPlaceholder, 200, 100);
  auto leaf = placeholderIn(*innerPlaceholder);

  outerPlaceholder->setup(PlaceholderSettings(TestController::NAME, true), params("outer"));
  EXPECT_TRUE(journal().empty());
  // This call places the inner controller, which ends the wait of the outer one, while the inner
  // one still waits for the leaf. The journal therefore holds only the outer start until the leaf
  // is set up.
  innerPlaceholder->setup(PlaceholderSettings(TestController::NAME, true), params("inner"));
  EXPECT_EQ(journal(), Names{"init:outer"});
  leaf->setup(PlaceholderSettings(TestComponent::NAME));
  EXPECT_EQ(journal(), (Names{"init:outer", "init:inner"}));

  auto outer = childAt<TestController>(*page, 0);
  ASSERT_NE(outer, nullptr);
  EXPECT_EQ(outer->initCount, 1);
  auto inner = outer->getLastChildOfType<TestController>();
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->initCount, 1);
  EXPECT_NE(inner->getLastChildOfType<TestComponent>(), nullptr);
}

// The scripts run while the page is off the stage: the placeholder keeps its settings but makes no
// component.
TEST_F(Placeholders, OffTheStageCreateNothingThenOrLater) {
  auto page = std::dynamic_pointer_cast<TimelineClip>(document->createSymbol("PagePlain"));
  ASSERT_NE(page, nullptr);
  TimelineClip::flushFrameScripts();
  auto placeholder = childAt<Placeholder>(*page, 0);
  ASSERT_NE(placeholder, nullptr);
  ASSERT_TRUE(placeholder->settings().has_value());
  EXPECT_EQ(placeholder->settings()->componentType, TestComponent::NAME);

  // Neither reaching the stage nor another flush repeats the setup, so the same placeholder is
  // still there, without a component and hidden.
  stage->addChild(page);
  TimelineClip::flushFrameScripts();
  ASSERT_EQ(page->numChildren(), 1);
  EXPECT_EQ(childAt<Placeholder>(*page, 0), placeholder);
  EXPECT_EQ(placeholder->component(), nullptr);
  EXPECT_FALSE(placeholder->visible());
}

TEST_F(Placeholders, OfAClassTheLibraryLacksStayAndTheOthersStillBecomeComponents) {
  auto page = showPage("PageMissingClass");
  // The count is asserted, not just expected, because the next line reads the first error. One
  // error for two placeholders shows that the failure of the first did not stop the script of the
  // second.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("tavrin.containers.menus.home.HomeMenu"), std::string::npos) << errors[0];
  ASSERT_EQ(page->numChildren(), 2);
  auto stays = childAt<Placeholder>(*page, 0);
  ASSERT_NE(stays, nullptr);
  EXPECT_EQ(stays->component(), nullptr);
  EXPECT_NE(childAt<TestComponent>(*page, 1), nullptr);
}

// Params are assigned in order, up to the refused one: the label before count is set, the alpha
// after it keeps its default of 1. The component exists by then and stays reachable through its
// placeholder, but has no parent and no registration.
TEST_F(Placeholders, WithAParamItsPropertyRefusesStayAndPlaceNothing) {
  auto page = showPage("PageBadParam");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("\"count\""), std::string::npos) << errors[0];
  ASSERT_EQ(page->numChildren(), 1);
  auto stays = childAt<Placeholder>(*page, 0);
  ASSERT_NE(stays, nullptr);
  auto component = std::dynamic_pointer_cast<TestComponent>(stays->component());
  ASSERT_NE(component, nullptr);
  EXPECT_EQ(component->label, "bad");
  EXPECT_DOUBLE_EQ(component->alpha(), 1) << "keys after the refused one stay unassigned";
  EXPECT_EQ(component->parent(), nullptr);
  EXPECT_FALSE(RefreshManager::isRegistered(component.get()));
}

TEST_F(Placeholders, ControllerWaitingForAFailedPlaceholderNeverStarts) {
  auto page = showPage("PageWaiting");
  EXPECT_EQ(errors.size(), 1u);
  auto controller = childAt<TestController>(*page, 0);
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->initCount, 0);
  // A failed placeholder does not complete, so it stays on the awaited list and the controller,
  // though placed on the page, does not start.
  EXPECT_EQ(controller->awaitedPlaceholders().size(), 1u);
  // Leaving the stage and coming back must not count as a completion. The local pointer keeps the
  // page alive while it has no parent.
  stage->removeChild(page.get());
  stage->addChild(page);
  EXPECT_EQ(controller->initCount, 0);
}

TEST_F(Placeholders, ControllerSettingsForAComponentThatIsNoControllerFailAndKeepTheChildren) {
  auto page = std::make_shared<TimelineClip>();
  stage->addChild(page);
  auto placeholder = placeholderIn(*page);
  // Setup is called directly here, so the exception reaches the test. The placeholder must still
  // be on the page with its drawing, as if nothing had been adopted.
  EXPECT_THROW(placeholder->setup(PlaceholderSettings(TestComponent::NAME, true)), std::invalid_argument);
  EXPECT_EQ(childAt<Placeholder>(*page, 0), placeholder);
  EXPECT_EQ(placeholder->numChildren(), 1);
}

/** Props that tell the current locale. */
class LocaleProps : public gr::vop::zerva::IProps {
 public:
  // Any other key reads as null.
  Value getProp(std::string_view name) const override { return name == "currentLocale" ? Value("en") : Value(); }
  void setProp(std::string_view, const Value&) override {}
};

TEST_F(Placeholders, ForAnotherLocaleCompleteAndCreateNothing) {
  AppPropsManager::setPropsObject(std::make_shared<LocaleProps>());
  auto page = std::make_shared<TimelineClip>();
  stage->addChild(page);
  auto elsewhere = placeholderIn(*page);
  auto here = placeholderIn(*page);
  int completions = 0;
  // The qualified name calls the member of the dispatcher base class itself, past any override or
  // overload in the placeholder class.
  elsewhere->platform::EventDispatcher::addEventListener(platform::Event::COMPLETE,
                                                          [&completions](platform::Event&) { ++completions; });

  // The last settings argument is the locale a placeholder is meant for. With "en" as the current
  // one, "el" does not match and "en" does, so only the second placeholder makes a component.
  elsewhere->setup(PlaceholderSettings(TestComponent::NAME, false, false, "el"));
  here->setup(PlaceholderSettings(TestComponent::NAME, false, false, "en"));

  EXPECT_EQ(completions, 1);
  EXPECT_EQ(elsewhere->component(), nullptr);
  // The skipped placeholder loses its drawing but keeps its place at index 0, so the component of
  // the other one is still found at index 1.
  EXPECT_EQ(elsewhere->numChildren(), 0) << "destroyed";
  ASSERT_EQ(page->numChildren(), 2);
  EXPECT_EQ(childAt<Placeholder>(*page, 0), elsewhere);
  EXPECT_NE(childAt<TestComponent>(*page, 1), nullptr);
}

// The installed props do not hold the locale key, so the read gives null and leaves one log line.
// An unknown locale must not count as a different one, or the placeholder would create nothing.
TEST_F(Placeholders, WithALocaleStillCreateWhenNoLocaleIsKnown) {
  installProps();
  auto page = std::make_shared<TimelineClip>();
  stage->addChild(page);
  placeholderIn(*page)->setup(PlaceholderSettings(TestComponent::NAME, false, false, "el"));
  EXPECT_NE(childAt<TestComponent>(*page, 0), nullptr);
  EXPECT_EQ(linesWith("\"currentLocale\"").size(), 1u);
}

TEST_F(Placeholders, PagesDestroyTheirComponentsWhenTheyLeaveTheStage) {
  auto module = std::dynamic_pointer_cast<TimelineClip>(
      platform::loader::ModuleDocument::load(dataPath("module.svg"), nullptr)->createRoot());
  ASSERT_NE(module, nullptr);
  stage->addChild(module);
  // Frame 2 shows the first page and frame 3 the second.
  module->gotoAndStop(2);
  auto pageOne = firstChildOf<Page>(*module);
  ASSERT_NE(pageOne, nullptr);
  ASSERT_EQ(pageOne->numChildren(), 2);
  EXPECT_FALSE(pageOne->getChildAt(0)->visible()) << "its first clip is hidden";
  auto first = childAt<TestComponent>(*pageOne, 1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->label, "page one");
  EXPECT_TRUE(RefreshManager::isRegistered(first.get()));

  // Leaving the frame takes the page off the stage, which empties it and unregisters its
  // component. The local pointers keep both objects alive so that their state can still be read.
  module->gotoAndStop(3);
  EXPECT_EQ(pageOne->numChildren(), 0);
  EXPECT_EQ(first->parent(), nullptr);
  EXPECT_FALSE(RefreshManager::isRegistered(first.get()));
  auto pageTwo = firstChildOf<Page>(*module);
  ASSERT_NE(pageTwo, nullptr);
  auto second = pageTwo->getLastChildOfType<TestComponent>();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->label, "page two");

  // Going back builds a new page with a new component instead of reviving the old ones. Three
  // components were made by now, and a single observer shows that the first two were unregistered.
  module->gotoAndStop(2);
  auto again = firstChildOf<Page>(*module);
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, pageOne);
  auto fresh = again->getLastChildOfType<TestComponent>();
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, first);
  EXPECT_EQ(RefreshManager::observers().size(), 1u);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Placeholders, ComponentsAskTheMainApplicationToCacheThemOnTouchScreensOnly) {
  installProps();
  auto main = std::make_shared<TestMainApplication>();
  AppPropsManager::setProp("main", Value(main));
  auto component = std::make_shared<TestComponent>();
  // The touch screen flag has not been set yet, so the main application is not asked to cache
  // anything. After the flag is set, the same call hands it the component once.
  component->cacheAsBmpMatrix();
  EXPECT_TRUE(main->cached.empty());
  AppPropsManager::setProp("hasTouchscreen", Value(true));
  component->cacheAsBmpMatrix();
  ASSERT_EQ(main->cached.size(), 1u);
  EXPECT_EQ(main->cached[0], component);
}

TEST_F(Placeholders, ComponentParamsReachDisplayPropertiesAndIgnoreUnknownKeys) {
  auto component = std::make_shared<TestComponent>();
  // The text "false" becomes a flag for a property that holds one, and a key without a property is
  // dropped without an error.
  component->initWithParams(Value::record({{"alpha", Value(0.5)},
                                           {"visible", Value("false")},
                                           {"count", Value(3)},
                                           {"noSuchProperty", Value("ignored")}}));
  EXPECT_DOUBLE_EQ(component->alpha(), 0.5);
  EXPECT_FALSE(component->visible());
  EXPECT_EQ(component->count, 3);
  // Null params are accepted and change nothing. A fraction for count is refused with an
  // exception, and the 3 assigned before stays.
  component->initWithParams(Value());
  EXPECT_THROW(component->initWithParams(Value::record({{"count", Value(2.5)}})), platform::ParamError);
  EXPECT_EQ(component->count, 3);
}

}  // namespace
}  // namespace runtimebook
