/*
 * Checks how an event travels through a chain of dispatchers and which listeners hear it, in what
 * order. Small nodes joined by parent pointers form the chain, and listeners append to a string,
 * list or counter that is then compared with the expected trace. The later tests cover changes in
 * the middle of a dispatch: owners that die, listeners that remove each other, and one that
 * throws. The last uses the enter-frame broadcast, which reaches objects without any parent chain.
 */
#include "platform/events/EventDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

struct Node : EventDispatcher {
  // A plain pointer that does not own the parent, so each test keeps all its nodes in shared
  // pointers while dispatching.
  Node* up = nullptr;
  EventDispatcher* eventParent() const override { return up; }
};

struct Owner : Object {};

}  // namespace

TEST(EventDispatcher, PhasesRunCaptureThenTargetThenBubble) {
  auto root = std::make_shared<Node>(), mid = std::make_shared<Node>(), leaf = std::make_shared<Node>();
  mid->up = root.get();
  leaf->up = mid.get();
  std::vector<std::string> seen;
  // The phase number is recorded with the name: 1 for capture, 2 at the target, 3 for bubbling.
  root->addEventListener("e", [&](Event& e) { seen.push_back("root-capture" + std::to_string(int(e.eventPhase()))); },
                         {.useCapture = true});
  root->addEventListener("e", [&](Event& e) { seen.push_back("root-bubble" + std::to_string(int(e.eventPhase()))); });
  mid->addEventListener("e", [&](Event&) { seen.push_back("mid"); });
  leaf->addEventListener("e", [&](Event& e) { seen.push_back("leaf" + std::to_string(int(e.eventPhase()))); });
  // Capture listeners hear events on their way to a descendant, so one on the target itself stays
  // silent.
  leaf->addEventListener("e", [&](Event&) { seen.push_back("leaf-capture-never"); }, {.useCapture = true});
  leaf->dispatchEvent(Event("e", true));
  EXPECT_EQ(seen, (std::vector<std::string>{"root-capture1", "leaf2", "mid", "root-bubble3"}));
}

TEST(EventDispatcher, NonBubblingEventSkipsAncestorsButNotCapture) {
  auto root = std::make_shared<Node>(), leaf = std::make_shared<Node>();
  leaf->up = root.get();
  int capture = 0, bubble = 0;
  root->addEventListener("e", [&](Event&) { ++capture; }, {.useCapture = true});
  root->addEventListener("e", [&](Event&) { ++bubble; });
  leaf->dispatchEvent(Event("e", false));
  EXPECT_EQ(capture, 1);
  EXPECT_EQ(bubble, 0);
}

TEST(EventDispatcher, PriorityOrdersListenersAndTiesKeepRegistrationOrder) {
  auto d = std::make_shared<Node>();
  std::string order;
  d->addEventListener("e", [&](Event&) { order += "a"; });
  d->addEventListener("e", [&](Event&) { order += "b"; }, {.priority = 5});
  d->addEventListener("e", [&](Event&) { order += "c"; });
  d->addEventListener("e", [&](Event&) { order += "d"; }, {.priority = 5});
  d->dispatchEvent(Event("e"));
  // Priority 5 beats the default, so b and d run first in the order they were added, then a and c.
  EXPECT_EQ(order, "bdac");
}

TEST(EventDispatcher, StopPropagationFinishesCurrentObjectOnly) {
  auto root = std::make_shared<Node>(), leaf = std::make_shared<Node>();
  leaf->up = root.get();
  std::string order;
  // The second listener on the leaf still runs and only the root is skipped;
  // stopImmediatePropagation below silences the same object's later listeners too.
  leaf->addEventListener("e", [&](Event& e) { order += "1"; e.stopPropagation(); });
  leaf->addEventListener("e", [&](Event&) { order += "2"; });
  root->addEventListener("e", [&](Event&) { order += "R"; });
  leaf->dispatchEvent(Event("e", true));
  EXPECT_EQ(order, "12");
  order.clear();
  auto other = std::make_shared<Node>();
  other->addEventListener("e", [&](Event& e) { order += "1"; e.stopImmediatePropagation(); });
  other->addEventListener("e", [&](Event&) { order += "2"; });
  other->dispatchEvent(Event("e"));
  EXPECT_EQ(order, "1");
}

TEST(EventDispatcher, WeakRegistrationNeverKeepsOwnerAliveAndIsDroppedWithIt) {
  auto d = std::make_shared<Node>();
  int calls = 0;
  std::weak_ptr<Owner> watch;
  {
    auto owner = std::make_shared<Owner>();
    watch = owner;
    // The callback takes a raw pointer because capturing the shared one would itself keep the
    // owner alive and defeat the test.
    d->addEventListener("e", owner, [&calls, raw = owner.get()](Event&) { (void)raw; ++calls; });
    d->dispatchEvent(Event("e"));
  }
  EXPECT_TRUE(watch.expired());
  d->dispatchEvent(Event("e"));
  EXPECT_EQ(calls, 1);
  // The registration is gone as well, not just skipped when the event is dispatched.
  EXPECT_FALSE(d->hasEventListener("e"));
}

TEST(EventDispatcher, ListenerMayRemoveItselfAndOthersDuringDispatch) {
  auto d = std::make_shared<Node>();
  std::string order;
  ListenerId second = 0;
  // Both ids are captured by reference, as neither has its final value when this callback is
  // created; they are read only during dispatch, after both registrations. The second listener is
  // removed before its turn and must not run even in the dispatch already under way.
  ListenerId first = d->addEventListener("e", [&](Event&) {
    order += "1";
    d->removeEventListener("e", first);
    d->removeEventListener("e", second);
  });
  second = d->addEventListener("e", [&](Event&) { order += "2"; });
  d->dispatchEvent(Event("e"));
  d->dispatchEvent(Event("e"));
  EXPECT_EQ(order, "1");
}

TEST(EventDispatcher, ThrowingListenerIsReportedAndOthersStillRun) {
  auto d = std::make_shared<Node>();
  int after = 0;
  d->addEventListener("e", [](Event&) { throw std::runtime_error("boom"); });
  d->addEventListener("e", [&](Event&) { ++after; });
  // The exception must not reach the caller, and the count below shows that the next listener had
  // its turn.
  EXPECT_NO_THROW(d->dispatchEvent(Event("e")));
  EXPECT_EQ(after, 1);
}

TEST(EventDispatcher, EnterFrameRunsInRegistrationOrderAcrossObjects) {
  auto a = std::make_shared<Node>(), b = std::make_shared<Node>();
  std::string order;
  b->addEventListener(Event::ENTER_FRAME, [&](Event&) { order += "b"; });
  a->addEventListener(Event::ENTER_FRAME, [&](Event&) { order += "a"; });
  b->addEventListener(Event::ENTER_FRAME, [&](Event&) { order += "B"; });
  EventDispatcher::broadcastEnterFrame();
  // The order follows registration across all objects, so b's two listeners are not grouped
  // together.
  EXPECT_EQ(order, "baB");
  // This drops the only reference to b, and its listeners leave the broadcast without being
  // removed by hand.
  b.reset();
  order.clear();
  EventDispatcher::broadcastEnterFrame();
  EXPECT_EQ(order, "a");
}
