/*
 * Pins down who a refresh pass calls, in what order, and how the list copes with changes made
 * during the pass. Observers write "refresh:<label>" to the shared journal as they run, and each
 * test compares the whole journal with the calls it expects. Components join the list by reaching
 * the stage, plain observers by an explicit registerObserver call. The fixture empties both the
 * list and the journal before each test, so nothing from an earlier test can appear.
 */
#include "book/utils/RefreshManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "RuntimeBookTest.h"
#include "platform/display/TimelineClip.h"

namespace runtimebook {
namespace {

using gr::vop::zerva::RefreshManager;

/** Registers another observer the first time it is refreshed. */
class RegisteringObserver : public TestObserver {
 public:
  RegisteringObserver(std::string label, std::shared_ptr<gr::vop::zerva::IRefreshObserver> next)
      : TestObserver(std::move(label)), next(std::move(next)) {}
  void refresh() override {
    TestObserver::refresh();
    // Runs on each refresh, not just the first; a repeat changes nothing because an observer
    // already in the list is not listed twice.
    RefreshManager::registerObserver(next);
  }
  std::shared_ptr<gr::vop::zerva::IRefreshObserver> next;
};

/** Takes another observer out of the list when refreshed. */
class UnregisteringObserver : public TestObserver {
 public:
  UnregisteringObserver(std::string label, const gr::vop::zerva::IRefreshObserver* other)
      : TestObserver(std::move(label)), other(other) {}
  void refresh() override {
    TestObserver::refresh();
    RefreshManager::unregister(other);
  }
  // Not owned, and used only as an identity to look up; the test's own shared_ptr keeps the
  // observer alive.
  const gr::vop::zerva::IRefreshObserver* other;
};

std::shared_ptr<TestComponent> component(std::string label) {
  auto made = std::make_shared<TestComponent>();
  made->label = std::move(label);
  return made;
}

TEST_F(RuntimeBook, RefreshCallsThePlayerFirstThenComponentsInTheOrderTheyReachedTheStage) {
  auto player = std::make_shared<TestObserver>("player");
  RefreshManager::registerObserver(player);
  auto page = std::make_shared<platform::TimelineClip>();
  // The page goes on the stage first, so that each addChild below is itself the moment a component
  // reaches the stage and joins the list.
  stage->addChild(page);
  // Made in the opposite order to the one they are added in, so a list that followed construction
  // order would fail.
  auto later = component("added second");
  auto earlier = component("added first");
  page->addChild(earlier);
  page->addChild(later);
  RefreshManager::registerObserver(player);  // listed once only

  RefreshManager::refreshRequest();
  EXPECT_EQ(journal(), (Names{"refresh:player", "refresh:added first", "refresh:added second"}));
}

TEST_F(RuntimeBook, RefreshReachesAnObserverRegisteredDuringThePass) {
  auto late = std::make_shared<TestObserver>("late");
  auto first = std::make_shared<RegisteringObserver>("first", late);
  RefreshManager::registerObserver(first);
  RefreshManager::refreshRequest();
  EXPECT_EQ(journal(), (Names{"refresh:first", "refresh:late"}));
}

TEST_F(RuntimeBook, RefreshSkipsDestroyedComponentsAndKeepsOnesThatOnlyLeftTheStage) {
  auto page = std::make_shared<platform::TimelineClip>();
  stage->addChild(page);
  auto destroyed = component("destroyed");
  auto removed = component("removed");
  page->addChild(destroyed);
  page->addChild(removed);
  // Destroyed while still on the page, whereas the other leaves the page but stays alive; only the
  // destroyed one loses its place.
  destroyed->destroy();
  page->removeChild(removed.get());

  RefreshManager::refreshRequest();
  EXPECT_EQ(journal(), Names{"refresh:removed"});
  stage->addChild(removed);
  EXPECT_EQ(RefreshManager::observers().size(), 1u) << "registered once, on first reaching the stage";
}

TEST_F(RuntimeBook, RefreshSkipsAnObserverUnregisteredDuringThePassAndNoOneElse) {
  auto third = std::make_shared<TestObserver>("third");
  auto second = std::make_shared<TestObserver>("second");
  // Removes the entry right after its own. If the pass simply went on by index, "third" would
  // slide into the freed slot and be missed.
  auto first = std::make_shared<UnregisteringObserver>("first", second.get());
  RefreshManager::registerObserver(first);
  RefreshManager::registerObserver(second);
  RefreshManager::registerObserver(third);
  RefreshManager::refreshRequest();
  EXPECT_EQ(journal(), (Names{"refresh:first", "refresh:third"}));
  EXPECT_FALSE(RefreshManager::isRegistered(second.get()));
  EXPECT_EQ(RefreshManager::observers().size(), 2u);
}

TEST_F(RuntimeBook, RefreshNeverCallsAnObserverThatIsGone) {
  auto kept = std::make_shared<TestObserver>("kept");
  {
    // Reaching the stage lists it and leaving does not unlist it, so the list must not keep it
    // alive once this block drops the last pointer.
    auto gone = component("gone");
    stage->addChild(gone);
    stage->removeChild(gone.get());
  }
  RefreshManager::registerObserver(kept);
  RefreshManager::refreshRequest();
  EXPECT_EQ(journal(), Names{"refresh:kept"});
  RefreshManager::clear();
  // The journal is not cleared in between, so the unchanged single entry shows that this pass
  // called nobody, although "kept" is still alive.
  RefreshManager::refreshRequest();
  EXPECT_EQ(journal(), Names{"refresh:kept"});
}

}  // namespace
}  // namespace runtimebook
