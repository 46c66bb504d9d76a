/*
 * Exercises the listener and life cycle rules of CoreMC: one listener per event type,
 * initialisation on reaching the stage, destruction of a subtree, and child lookup by C++ type or
 * registered name. The tests change the display tree or dispatch events, then compare what small
 * helper classes recorded. Lookup by name depends on the application's ClassSpace, which is shared
 * state, so the CoreMCRegistry fixture resets and fills it before a test and resets it afterwards.
 * New clips start with an armed initWithStage listener, which takes part in the record counts
 * until the clip reaches a stage.
 */
#include "core/display/core/CoreMC.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "book/consts/ButtonBarButtons.h"
#include "book/events/ButtonBarEvent.h"
#include "core/CoreClasses.h"
#include "core/display/core/Graphic.h"
#include "core/interfaces/ICoreMC.h"
#include "core/utils/AbstractClassEnforcer.h"
#include "core/utils/AbstractClassError.h"
#include "platform/base/Diagnostics.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/reflect/ClassSpace.h"

namespace gr::vop {
namespace {

using platform::Event;
using platform::EventPhase;
using Names = std::vector<std::string>;

/** A CoreMC that records its life cycle into a shared journal. */
class Clip : public CoreMC {
 public:
  // The journal is borrowed and has to outlive the clip's last destroy(); null turns the recording
  // off.
  explicit Clip(std::string label = "", Names* journal = nullptr) : label(std::move(label)), journal(journal) {}

  // The entry is written before the base class does its work, so a clip is listed ahead of its
  // children. The suffix shows whether it was still attached to a parent when destroy() was called
  // on it.
  void destroy() override {
    if (journal) journal->push_back(label + (parent() ? ":destroyed in parent" : ":destroyed"));
    CoreMC::destroy();
  }
  void onPing(Event&) { ++pings; }

  using CoreMC::initWithStageListener;
  using CoreMC::listener;

  std::string label;
  Names* journal;
  int initCount = 0;
  // Taken during initWithStage itself, to show that the stage is already reachable at that moment
  // and not just later.
  bool stageSeenAtInit = false;
  int pings = 0;

 protected:
  // Counts the calls instead of setting a flag, so that a repeated initialisation shows up.
  void initWithStage(Event* event) override {
    CoreMC::initWithStage(event);
    ++initCount;
    stageSeenAtInit = stage() != nullptr;
  }
};

// Throws out of initWithStage, to show where such an error ends up when the clip is made by
// createOnStage.
class FailingRoot : public CoreMC {
 protected:
  void initWithStage(Event* event) override {
    CoreMC::initWithStage(event);
    throw std::runtime_error("no props");
  }
};

// Has no tie to the display classes, so finding a child by this type takes a cast across the class
// hierarchy; the virtual destructor makes the type polymorphic, which such a cast needs.
class IMarked {
 public:
  virtual ~IMarked() = default;
};

class MarkedClip : public Clip, public IMarked {
 public:
  using Clip::Clip;
};

/** An owner of listeners that may go away before the dispatcher. */
class Counter : public platform::Object {
 public:
  void hit() { ++hits; }
  void phase(Event& event) { phases.push_back(event.eventPhase()); }
  void bar(zerva::ButtonBarEvent& event) { buttons.push_back(event.button()); }
  // Static, so that it can still be read when the Counter is gone. It carries over from test to
  // test, so a test that counts sets it to zero first.
  static inline int hits = 0;
  std::vector<EventPhase> phases;
  std::vector<int> buttons;
};

// The listener holds a reference to names, which must outlive any dispatch that can reach it; the
// text is copied into it.
EventListener recorder(Names& names, std::string text) {
  return EventListener([&names, text] { names.push_back(text); });
}

}  // namespace

// A record exists per type, not per listener: once "ping" is taken, both a second lambda and a
// method of another object are turned away without an error.
TEST(CoreMC, SecondListenerForATypeIsIgnored) {
  auto clip = std::make_shared<Clip>();
  auto other = std::make_shared<Counter>();
  Names calls;
  clip->addEventListener("ping", recorder(calls, "first"));
  clip->addEventListener("ping", recorder(calls, "second"));
  clip->addEventListener("ping", EventListener(other, &Counter::hit));
  Counter::hits = 0;
  clip->dispatchEvent(Event("ping"));
  EXPECT_EQ(calls, Names{"first"});
  EXPECT_EQ(Counter::hits, 0);
  ASSERT_EQ(clip->listenerRecords().size(), 2u);  // the armed initWithStage and "ping"
  EXPECT_EQ(clip->listenerRecords()[1].type(), "ping");
}

// The capture flag is accepted but does not move the listener to the capture phase. The child's
// bubbling event reaches the parent once, as Bubbling, and the parent's own event arrives as
// AtTarget.
TEST(CoreMC, CaptureFlagStillListensInTargetAndBubblingPhasesOnly) {
  auto stage = std::make_shared<platform::Stage>();
  auto parent = std::make_shared<Clip>();
  auto child = std::make_shared<Clip>();
  parent->addChild(child);
  stage->addChild(parent);
  auto counter = std::make_shared<Counter>();
  parent->addEventListener("ping", EventListener(counter, &Counter::phase), /*useCapture=*/true, /*priority=*/5);
  child->dispatchEvent(Event("ping", /*bubbles=*/true));
  parent->dispatchEvent(Event("ping"));
  EXPECT_EQ(counter->phases, (std::vector<EventPhase>{EventPhase::Bubbling, EventPhase::AtTarget}));
}

TEST(CoreMC, RemovingATypeWithoutRecordLeavesTheDispatcherAlone) {
  auto clip = std::make_shared<Clip>();
  Names calls;
  // Registering through the platform's base class goes past CoreMC's records, so CoreMC knows of
  // no "ping" listener here.
  platform::EventDispatcher& dispatcher = *clip;
  dispatcher.addEventListener("ping", [&](Event&) { calls.push_back("platform"); });
  clip->removeEventListener("ping", recorder(calls, "never registered"));
  clip->dispatchEvent(Event("ping"));
  EXPECT_EQ(calls, Names{"platform"});
}

TEST(CoreMC, RemovedTypeTakesANewListener) {
  auto clip = std::make_shared<Clip>();
  Names calls;
  // Kept in a variable because removal has to be given the registered listener; one made
  // separately by recorder() does not match, as RemovalWithAnotherListenerKeepsTheRegisteredOne
  // shows.
  EventListener first = recorder(calls, "first");
  clip->addEventListener("ping", first);
  clip->removeEventListener("ping", first);
  clip->dispatchEvent(Event("ping"));
  clip->addEventListener("ping", recorder(calls, "second"));
  clip->dispatchEvent(Event("ping"));
  EXPECT_EQ(calls, Names{"second"});
}

TEST(CoreMC, RemovalWithAnotherListenerKeepsTheRegisteredOne) {
  auto clip = std::make_shared<Clip>();
  Names calls;
  clip->addEventListener("ping", recorder(calls, "registered"));
  // Removal compares the listener and not just the type. The record stays, so "late" is then
  // refused as a second listener and only "registered" is called.
  clip->removeEventListener("ping", recorder(calls, "another"));
  clip->addEventListener("ping", recorder(calls, "late"));
  clip->dispatchEvent(Event("ping"));
  EXPECT_EQ(calls, Names{"registered"});
}

TEST(CoreMC, MethodListenerIsRemovedByNamingTheMethodAgain) {
  auto clip = std::make_shared<Clip>();
  auto watcher = std::make_shared<MarkedClip>();
  clip->addEventListener("ping", EventListener(watcher, &Clip::onPing));
  clip->dispatchEvent(Event("ping"));
  // This is a newly built listener, so the match has to rest on its owner and method. The owner is
  // a MarkedClip while the method belongs to its base Clip, and the two must still compare equal.
  clip->removeEventListener("ping", watcher->listener(&Clip::onPing));
  clip->dispatchEvent(Event("ping"));
  EXPECT_EQ(watcher->pings, 1);
  // The record left over is the armed initWithStage, as this clip never reaches a stage.
  EXPECT_EQ(clip->listenerRecords().size(), 1u);
}

TEST(CoreMC, ListenerNeverKeepsItsOwnerAliveNorCallsItAfterward) {
  auto clip = std::make_shared<Clip>();
  auto owner = std::make_shared<Counter>();
  std::weak_ptr<Counter> watch = owner;
  clip->addEventListener("ping", EventListener(owner, &Counter::hit));
  Counter::hits = 0;
  clip->dispatchEvent(Event("ping"));
  owner.reset();
  // The test gave up its only strong pointer above, so expiry proves that the listener holds none
  // of its own.
  EXPECT_TRUE(watch.expired());
  // The listener is still registered but its owner is gone: the dispatch must pass it over, which
  // leaves the count at 1.
  clip->dispatchEvent(Event("ping"));
  EXPECT_EQ(Counter::hits, 1);
}

TEST(CoreMC, RefreshButtonEventCarriesItsId) {
  auto bar = std::make_shared<Clip>();
  auto master = std::make_shared<Counter>();
  bar->addEventListener(zerva::ButtonBarEvent::BUTTON_INTERACTION, EventListener(master, &Counter::bar));
  zerva::ButtonBarEvent event(zerva::ButtonBarButtons::REFRESH, false);
  // The event goes in as its own class, and the handler receives a ButtonBarEvent again. Button
  // and state can be read through the accessor and, by name, from the event's data.
  bar->dispatchEvent(event);
  EXPECT_EQ(master->buttons, std::vector<int>{4});
  EXPECT_EQ(event.type(), "buttonInteraction");
  EXPECT_FALSE(event.bubbles());
  EXPECT_EQ(event.data.get("button"), platform::Value(4));
  EXPECT_EQ(event.data.get("isDown"), platform::Value(false));
}

TEST(CoreMC, LambdaListenerTakesTheEventClassItNames) {
  auto bar = std::make_shared<Clip>();
  std::vector<int> buttons;
  bar->addEventListener(zerva::ButtonBarEvent::BUTTON_INTERACTION,
                        EventListener([&](zerva::ButtonBarEvent& event) { buttons.push_back(event.button()); }));
  bar->dispatchEvent(zerva::ButtonBarEvent(zerva::ButtonBarButtons::NEXT, true));
  Names reports;
  // The handler captures the local reports, so it has to be taken off again before this test
  // returns.
  platform::setUncaughtHandler([&](std::exception_ptr error) { reports.push_back(platform::describe(error)); });
  // Same type string but a plain Event, which the lambda's parameter cannot take. The lambda is
  // not run, and the mismatch goes to the uncaught handler instead of being thrown at the
  // dispatching code.
  bar->dispatchEvent(Event(zerva::ButtonBarEvent::BUTTON_INTERACTION));
  platform::setUncaughtHandler(nullptr);
  EXPECT_EQ(buttons, std::vector<int>{3});
  EXPECT_EQ(reports.size(), 1u);
}

// A lambda has no object of its own whose life could end it, so the owner is passed beside it;
// once that owner is gone, the second dispatch calls nothing.
TEST(CoreMC, LambdaBoundToAnOwnerStopsWithIt) {
  auto clip = std::make_shared<Clip>();
  auto owner = std::make_shared<Counter>();
  int calls = 0;
  clip->addEventListener("ping", EventListener(owner, [&calls] { ++calls; }));
  clip->dispatchEvent(Event("ping"));
  owner.reset();
  clip->dispatchEvent(Event("ping"));
  EXPECT_EQ(calls, 1);
}

// The constructor already claims ADDED_TO_STAGE for initWithStage, so the one-listener rule drops
// the test's own listener. The armed listener removes itself when it has run, which leaves the
// records empty.
TEST(CoreMC, ArmedInitWithStageCrowdsOutOtherAddedToStageListeners) {
  auto stage = std::make_shared<platform::Stage>();
  auto clip = std::make_shared<Clip>();
  Names calls;
  clip->addEventListener(Event::ADDED_TO_STAGE, recorder(calls, "own listener"));
  stage->addChild(clip);
  EXPECT_EQ(clip->initCount, 1);
  EXPECT_TRUE(clip->stageSeenAtInit);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(clip->listenerRecords().empty());
}

TEST(CoreMC, InitWithStageRunsOncePerArming) {
  auto stage = std::make_shared<platform::Stage>();
  auto clip = std::make_shared<Clip>();
  stage->addChild(clip);
  stage->removeChild(clip.get());
  stage->addChild(clip);
  // Two additions to the stage but one call, because the first one used up the armed listener.
  EXPECT_EQ(clip->initCount, 1);

  stage->removeChild(clip.get());
  // Arms the clip again by hand. The two additions that follow raise the count from 1 to 2 and not
  // to 3. The clip is off the stage at this point, so the next addition is the one that triggers
  // it.
  clip->addEventListener(Event::ADDED_TO_STAGE, clip->initWithStageListener());
  stage->addChild(clip);
  stage->removeChild(clip.get());
  stage->addChild(clip);
  EXPECT_EQ(clip->initCount, 2);
}

TEST(CoreMC, NestedClipRunsInitWithStageWhenItsParentReachesTheStage) {
  auto stage = std::make_shared<platform::Stage>();
  auto parent = std::make_shared<Clip>();
  auto child = std::make_shared<Clip>();
  parent->addChild(child);
  // Being added to a parent is not enough; the parent is not on a stage yet.
  EXPECT_EQ(child->initCount, 0);
  stage->addChild(parent);
  EXPECT_EQ(child->initCount, 1);
}

TEST(CoreMC, CreatedOnTheStageRunsInitWithStageAtCreation) {
  auto stage = std::make_shared<platform::Stage>();
  // Arguments after the container go to the clip's constructor. Initialisation is finished when
  // the call returns, and adding the root again later does not repeat it.
  auto root = CoreMC::createOnStage<Clip>(*stage, "root");
  EXPECT_EQ(root->label, "root");
  EXPECT_EQ(root->parent(), stage.get());
  EXPECT_EQ(root->initCount, 1);
  EXPECT_TRUE(root->stageSeenAtInit);
  EXPECT_TRUE(root->listenerRecords().empty());
  stage->removeChild(root.get());
  stage->addChild(root);
  EXPECT_EQ(root->initCount, 1);
}

TEST(CoreMC, CreatedOffTheStageByCreateOnStageWaitsForTheStage) {
  auto stage = std::make_shared<platform::Stage>();
  auto holder = std::make_shared<platform::Container>();
  // The container given here is itself off the stage, so the clip keeps its armed listener until
  // the container is added.
  auto clip = CoreMC::createOnStage<Clip>(*holder);
  EXPECT_EQ(clip->initCount, 0);
  stage->addChild(holder);
  EXPECT_EQ(clip->initCount, 1);
}

// An error in a listener can end in the uncaught handler, as
// LambdaListenerTakesTheEventClassItNames shows; for a root made on the stage it has to come out
// of createOnStage instead.
TEST(CoreMC, FailureOfARootsInitWithStageReachesItsCreator) {
  auto stage = std::make_shared<platform::Stage>();
  EXPECT_THROW(CoreMC::createOnStage<FailingRoot>(*stage), std::runtime_error);
}

TEST(CoreMC, DestroyRemovesAllChildrenAndDestroysOnlyCoreMCsOnItsOwnLevel) {
  Names journal;
  auto stage = std::make_shared<platform::Stage>();
  auto box = std::make_shared<Clip>("box", &journal);
  auto a = std::make_shared<Clip>("a", &journal);
  auto a1 = std::make_shared<Clip>("a1", &journal);
  // Not a CoreMC, so destroy() detaches it from the box but does not go into it.
  auto plain = std::make_shared<platform::TimelineClip>();
  auto inPlain = std::make_shared<Clip>("inPlain", &journal);
  auto b = std::make_shared<Clip>("b", &journal);
  a->addChild(a1);
  plain->addChild(inPlain);
  box->addChild(a);
  box->addChild(plain);
  box->addChild(b);
  stage->addChild(box);
  // Activated first, to show that destroy() leaves this state as it was.
  box->activate();
  Names calls;
  box->addEventListener("ping", recorder(calls, "ping"));

  box->destroy();

  // The box is logged while still on the stage, its children after they were detached. The order
  // is depth first: a1 comes before b, since destroying a finishes its own children. The clip
  // inside plain is missing from the journal.
  EXPECT_EQ(journal, (Names{"box:destroyed in parent", "a:destroyed", "a1:destroyed", "b:destroyed"}));
  EXPECT_EQ(box->numChildren(), 0);
  EXPECT_EQ(plain->parent(), nullptr);
  EXPECT_EQ(inPlain->parent(), plain.get());
  EXPECT_EQ(a->numChildren(), 0);
  // Destroying the box empties it without detaching it from its own parent.
  EXPECT_EQ(box->parent(), stage.get());
  EXPECT_TRUE(box->isActivated());
  EXPECT_TRUE(box->listenerRecords().empty());
  box->dispatchEvent(Event("ping"));
  EXPECT_TRUE(calls.empty());
  // A destroyed clip is not closed for use: the type is free again and takes a new listener.
  box->addEventListener("ping", recorder(calls, "after"));
  box->dispatchEvent(Event("ping"));
  EXPECT_EQ(calls, Names{"after"});
}

TEST(CoreMC, DestroyEndsEarlyWhenARemovalTakesOtherChildrenAlong) {
  auto box = std::make_shared<Clip>();
  auto first = std::make_shared<Clip>();
  auto second = std::make_shared<Clip>();
  auto third = std::make_shared<platform::Shape>();
  box->addChild(first);
  box->addChild(second);
  box->addChild(third);
  platform::EventDispatcher& firstDispatcher = *first;
  // Taking second out while first is being removed leaves fewer children than a count made
  // beforehand would promise. destroy() has to cope with that, without throwing and with an empty
  // box at the end.
  firstDispatcher.addEventListener(Event::REMOVED, [&](Event&) {
    // The check on the parent keeps second from being removed again once it is out.
    if (second->parent()) box->removeChild(second.get());
  });
  EXPECT_NO_THROW(box->destroy());
  EXPECT_EQ(box->numChildren(), 0);
}

TEST(CoreMC, ActivateAndDeactivateFlipIsActivated) {
  auto clip = std::make_shared<Clip>();
  EXPECT_FALSE(clip->isActivated());
  clip->activate();
  EXPECT_TRUE(clip->isActivated());
  clip->deactivate();
  EXPECT_FALSE(clip->isActivated());
}

TEST(CoreMC, ChildQueriesByTypeFollowChildOrder) {
  auto box = std::make_shared<Clip>();
  auto shape = std::make_shared<platform::Shape>();
  auto first = std::make_shared<MarkedClip>("first");
  auto plain = std::make_shared<Clip>("plain");
  auto last = std::make_shared<MarkedClip>("last");
  for (const platform::DisplayObjectPtr& child : std::vector<platform::DisplayObjectPtr>{shape, first, plain, last})
    box->addChild(child);

  // The child order is shape, first, plain, last. Subclasses count as matches, so the last Clip is
  // the MarkedClip at the end, and a type with no match gives null.
  EXPECT_EQ(box->getFirstChildOfType<MarkedClip>(), first);
  EXPECT_EQ(box->getLastChildOfType<MarkedClip>(), last);
  EXPECT_EQ(box->getFirstChildOfType<IMarked>(), std::shared_ptr<IMarked>(first));
  EXPECT_EQ(box->getLastChildOfType<Clip>(), last);
  EXPECT_EQ(box->getFirstChildOfType<Graphic>(), nullptr);
  EXPECT_EQ(box->getLastChildOfType<Graphic>(), nullptr);

  // The vector starts with one entry to show that collecting appends. It neither clears the vector
  // nor drops duplicates, so plain is listed twice, and the returned reference is the vector
  // passed in.
  std::vector<std::shared_ptr<Clip>> clips{plain};
  auto& same = box->collectChildrenToVector(clips);
  EXPECT_EQ(&same, &clips);
  EXPECT_EQ(clips, (std::vector<std::shared_ptr<Clip>>{plain, first, plain, last}));
}

class CoreMCRegistry : public ::testing::Test {
 protected:
  // Starts from an emptied class space, then defines the core classes ahead of the test classes,
  // whose definitions name CoreMC and tests.IMarked.
  void SetUp() override {
    platform::ClassSpace::resetForTests();
    defineCoreClasses(space());
    space().define("tests.IMarked");
    space().define<MarkedClip>("tests.MarkedClip").base("gr.vop.display.core.CoreMC").implements("tests.IMarked");
    space().define<Clip>("tests.Clip").base("gr.vop.display.core.CoreMC");
  }
  // Keeps the test classes from being seen by later tests in the same program.
  void TearDown() override { platform::ClassSpace::resetForTests(); }
  static platform::ClassSpace& space() { return *platform::ClassSpace::application(); }
};

// Matching by name relies on the bases and interfaces given at definition, not on C++ types. The
// last child matches the CoreMC name through its base, and an unknown name gives null instead of
// an error.
TEST_F(CoreMCRegistry, ChildQueriesByNameSeeBasesAndInterfaces) {
  auto box = std::make_shared<Clip>();
  auto first = std::make_shared<MarkedClip>("first");
  auto plain = std::make_shared<Clip>("plain");
  auto last = std::make_shared<MarkedClip>("last");
  for (const platform::DisplayObjectPtr& child : std::vector<platform::DisplayObjectPtr>{first, plain, last})
    box->addChild(child);

  EXPECT_EQ(box->getFirstChildOfType("tests.IMarked"), first);
  EXPECT_EQ(box->getLastChildOfType("tests.IMarked"), last);
  EXPECT_EQ(box->getLastChildOfType("gr.vop.display.core.CoreMC"), last);
  EXPECT_EQ(box->getFirstChildOfType("tests.Unknown"), nullptr);

  // The element type of the list decides which children are collected. The entry already there
  // stays in front and plain is passed over, so 1 + 2 entries are expected.
  auto list = platform::Value::typedList("tests.IMarked", {platform::Value("kept")});
  box->collectChildrenToVector(list);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list.at(0), platform::Value("kept"));
  EXPECT_EQ(list.at(1).asObject(), first);
  EXPECT_EQ(list.at(2).asObject(), last);

  // An untyped list names no class to look for, so it is refused instead of being filled with all
  // children.
  auto untyped = platform::Value::list();
  EXPECT_THROW(box->collectChildrenToVector(untyped), std::invalid_argument);
}

TEST_F(CoreMCRegistry, AbstractBaseRefusesCreationWhileSubclassesAreMade) {
  // Covers creation in C++ at compile time; the code below covers creation by name at run time.
  static_assert(!std::is_constructible_v<CoreMC>, "CoreMC is made only as a subclass");
  try {
    space().create("gr.vop.display.core.CoreMC");
    // Reached only if create() did not throw, in which case the test has to fail.
    FAIL() << "CoreMC was created by name";
  } catch (const AbstractClassError& e) {
    EXPECT_STREQ(e.what(), "An abstract class cannot be instanciated.");
  }
  // create() is not specific to one class, so the cast confirms which class was really made.
  EXPECT_NE(std::dynamic_pointer_cast<Graphic>(space().create("gr.vop.display.core.Graphic")), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<Clip>(space().create("tests.Clip")), nullptr);
}

// The check compares the exact class. A Graphic passes when CoreMC is the abstract class, although
// it derives from it, and is refused when Graphic itself is named. The form with a type and the
// form with a name must agree.
TEST_F(CoreMCRegistry, CheckInstanciationRefusesExactlyTheAbstractClass) {
  auto graphic = space().create("gr.vop.display.core.Graphic");
  EXPECT_NO_THROW(AbstractClassEnforcer::checkInstanciation<CoreMC>(*graphic));
  EXPECT_THROW(AbstractClassEnforcer::checkInstanciation<Graphic>(*graphic), AbstractClassError);
  EXPECT_NO_THROW(AbstractClassEnforcer::checkInstanciation(*graphic, "gr.vop.display.core.CoreMC"));
  EXPECT_THROW(AbstractClassEnforcer::checkInstanciation(*graphic, "gr.vop.display.core.Graphic"), AbstractClassError);
}

TEST(Graphic, SetBoundsPlacesAndScalesTheDrawing) {
  auto graphic = std::make_shared<Graphic>();
  graphic->graphics().beginFill(0x00FF00);
  graphic->graphics().drawRect(0, 0, 10, 10);
  // The drawing is 10 by 10, so bounds of 20 by 30 scale it by 2 across and by 3 down.
  graphic->setBounds({5, 6, 20, 30});
  EXPECT_DOUBLE_EQ(graphic->x(), 5);
  EXPECT_DOUBLE_EQ(graphic->y(), 6);
  EXPECT_DOUBLE_EQ(graphic->width(), 20);
  EXPECT_DOUBLE_EQ(graphic->height(), 30);
  ICoreMC& lifeCycle = *graphic;
  lifeCycle.activate();
  EXPECT_TRUE(graphic->isActivated());
}

}  // namespace gr::vop
