#pragma once

#include <memory>
#include <vector>

namespace tavrin {

class AnimatingMC;

/** Makes sure that only one animating clip runs at a time across the application. Clips are held
 *  weakly, in registration order; a clip that is gone drops out. */
class AnimatingMCManager {
 public:
  AnimatingMCManager() = delete;

  /** When set, take-overs stop nothing. */
  static inline bool allowSimultaneousAnimations = false;

  /** Appends the clip unless it is registered already ("register" is a C++ keyword). */
  static void registerClip(const std::shared_ptr<AnimatingMC>& clip);
  /** Removes the clip if it is registered. */
  static void unregister(const AnimatingMC* clip);
  /** Unless simultaneous animations are allowed, stops every other registered clip, in order. */
  static void animationTakeOver(const AnimatingMC* clip);
  /** Stops every registered clip. */
  static void stopAll();
  /** Forgets every clip. */
  static void clear();

  /** The live registered clips, in order. */
  static std::vector<std::shared_ptr<AnimatingMC>> clips();

 private:
  static std::vector<std::weak_ptr<AnimatingMC>>& list();
};

}  // namespace tavrin
