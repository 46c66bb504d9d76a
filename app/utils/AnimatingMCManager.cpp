/*
 * Tracks animating clips in one static list of weak pointers, so registration does not keep a clip
 * alive. Stopping works on the snapshot from clips(), not on the list itself.
 */
#include "app/utils/AnimatingMCManager.h"

#include <algorithm>

#include "app/display/components/animatingmc/AnimatingMC.h"

namespace tavrin {

std::vector<std::weak_ptr<AnimatingMC>>& AnimatingMCManager::list() {
  static std::vector<std::weak_ptr<AnimatingMC>> clips;
  return clips;
}

void AnimatingMCManager::registerClip(const std::shared_ptr<AnimatingMC>& clip) {
  if (!clip) return;
  auto& clips = list();
  // Expired entries are purged here and in unregister, so the list does not keep growing with dead
  // clips.
  std::erase_if(clips, [](const std::weak_ptr<AnimatingMC>& entry) { return entry.expired(); });
  for (const auto& entry : clips) {
    if (entry.lock() == clip) return;
  }
  clips.push_back(clip);
}

void AnimatingMCManager::unregister(const AnimatingMC* clip) {
  std::erase_if(list(), [clip](const std::weak_ptr<AnimatingMC>& entry) {
    auto alive = entry.lock();
    return !alive || alive.get() == clip;
  });
}

void AnimatingMCManager::animationTakeOver(const AnimatingMC* clip) {
  if (allowSimultaneousAnimations) return;
  // The snapshot holds strong pointers, so a clip that unregisters itself or others while being
  // stopped cannot invalidate this loop.
  for (const auto& other : clips()) {
    if (other.get() != clip) other->stopAnimation();
  }
}

void AnimatingMCManager::stopAll() {
  for (const auto& clip : clips()) clip->stopAnimation();
}

void AnimatingMCManager::clear() { list().clear(); }

std::vector<std::shared_ptr<AnimatingMC>> AnimatingMCManager::clips() {
  std::vector<std::shared_ptr<AnimatingMC>> alive;
  for (const auto& entry : list()) {
    if (auto clip = entry.lock()) alive.push_back(std::move(clip));
  }
  return alive;
}

}  // namespace tavrin
