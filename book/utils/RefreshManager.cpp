/*
 * Keeps a weak list of observers and calls refresh on the live ones in order. Observers may
 * register, unregister or start another pass from inside refresh, so entries are only emptied
 * while a pass runs, and compact erases them once passDepth is back at 0.
 */
#include "book/utils/RefreshManager.h"

#include <algorithm>

namespace gr::vop::zerva {

std::vector<std::weak_ptr<IRefreshObserver>>& RefreshManager::list() {
  static std::vector<std::weak_ptr<IRefreshObserver>> observers;
  return observers;
}

std::size_t& RefreshManager::passDepth() {
  static std::size_t depth = 0;
  return depth;
}

void RefreshManager::registerObserver(const std::shared_ptr<IRefreshObserver>& observer) {
  if (!observer || isRegistered(observer.get())) return;
  list().push_back(observer);
}

void RefreshManager::unregister(const IRefreshObserver* observer) {
  if (!observer) return;
  auto& observers = list();
  for (auto& entry : observers) {
    auto alive = entry.lock();
    if (alive.get() == observer) entry.reset();
  }
  // During a pass the emptied entry keeps its place, so that the walk by index skips no one.
  if (passDepth() == 0) compact();
}

void RefreshManager::refreshRequest() {
  ++passDepth();
  // A destructor does the counting down, so the depth is restored even when a refresh throws; only
  // the outermost of nested passes compacts.
  struct EndOfPass {
    ~EndOfPass() {
      if (--passDepth() == 0) compact();
    }
  } endOfPass;
  // Reads list() and its size afresh each round, because a registration during refresh may
  // reallocate the vector.
  for (std::size_t i = 0; i < list().size(); ++i) {
    // The locked pointer keeps the observer alive until its refresh returns.
    if (auto observer = list()[i].lock()) observer->refresh();
  }
}

void RefreshManager::clear() {
  for (auto& entry : list()) entry.reset();
  if (passDepth() == 0) compact();
}

std::vector<std::shared_ptr<IRefreshObserver>> RefreshManager::observers() {
  std::vector<std::shared_ptr<IRefreshObserver>> live;
  for (const auto& entry : list()) {
    if (auto observer = entry.lock()) live.push_back(std::move(observer));
  }
  return live;
}

bool RefreshManager::isRegistered(const IRefreshObserver* observer) {
  // Needed because an expired entry locks to null and would otherwise match a null observer.
  if (!observer) return false;
  return std::any_of(list().begin(), list().end(),
                     [observer](const std::weak_ptr<IRefreshObserver>& entry) { return entry.lock().get() == observer; });
}

void RefreshManager::compact() {
  std::erase_if(list(), [](const std::weak_ptr<IRefreshObserver>& entry) { return entry.expired(); });
}

}  // namespace gr::vop::zerva
